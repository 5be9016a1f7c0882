#include "windows/Tconfig.h"

namespace Marlinde {

Tconfig* config = nullptr;

Tconfig::Tconfig() : TForm("Configuration", 252, 109, Kind::ToolWindow)
{
    setObjectName("config");
}

} // namespace Marlinde
