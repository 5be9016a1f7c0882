#include "windows/Timport.h"

namespace Marlinde {

Timport* import = nullptr;

Timport::Timport() : TForm("Import options", 270, 125, Kind::ToolWindow)
{
    setObjectName("import");
}

} // namespace Marlinde
