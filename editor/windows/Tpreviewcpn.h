#pragma once
// The components preview "Cockpits components preview", shown modally.
#include "ui/TForm.h"

namespace Marlinde {

class Tpreviewcpn : public TForm {
public:
    Tpreviewcpn();
};

extern Tpreviewcpn* previewcpn;

} // namespace Marlinde
