#include "windows/Tfexport.h"

namespace Marlinde {

Tfexport* fexport = nullptr;

Tfexport::Tfexport() : TForm("Export options", 267, 125, Kind::ToolWindow)
{
    setObjectName("fexport");
}

} // namespace Marlinde
