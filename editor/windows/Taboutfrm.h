#pragma once
// The About window, shown modally by "About".
#include "ui/TForm.h"

namespace Marlinde {

class Taboutfrm : public TForm {
public:
    Taboutfrm();
};

extern Taboutfrm* aboutfrm;

} // namespace Marlinde
