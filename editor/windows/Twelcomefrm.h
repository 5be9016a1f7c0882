#pragma once
// The welcome window, the disclaimer; created at start and never shown.
#include "ui/TForm.h"

namespace Marlinde {

class Twelcomefrm : public TForm {
public:
    Twelcomefrm();
};

extern Twelcomefrm* welcomefrm;

} // namespace Marlinde
