#include "windows/Taboutfrm.h"

namespace Marlinde {

Taboutfrm* aboutfrm = nullptr;

Taboutfrm::Taboutfrm() : TForm("About", 503, 271, Kind::ToolWindow)
{
    setObjectName("aboutfrm");
}

} // namespace Marlinde
