#include "windows/Tpreviewcpn.h"

namespace Marlinde {

Tpreviewcpn* previewcpn = nullptr;

Tpreviewcpn::Tpreviewcpn() : TForm("Cockpits components preview", 494, 317, Kind::ToolWindow)
{
    setObjectName("previewcpn");
}

} // namespace Marlinde
