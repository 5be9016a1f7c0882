#include "windows/Tnav.h"

namespace Marlinde {

Tnav* nav = nullptr;

Tnav::Tnav() : TForm("Navigator / Editor", 122, 462, Kind::ToolWindowOnTop)
{
    setObjectName("nav");
    move(648, 68);
}

} // namespace Marlinde
