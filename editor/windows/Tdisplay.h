#pragma once
// The display selector "Display selector", shown modally from the Command menu.
#include "ui/TForm.h"

namespace Marlinde {

class Tdisplay : public TForm {
public:
    Tdisplay();
};

extern Tdisplay* display;

} // namespace Marlinde
