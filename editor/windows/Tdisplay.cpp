#include "windows/Tdisplay.h"

namespace Marlinde {

Tdisplay* display = nullptr;

Tdisplay::Tdisplay() : TForm("Display selector", 128, 127, Kind::ToolWindow)
{
    setObjectName("display");
}

} // namespace Marlinde
