#pragma once
// The navigator "Navigator / Editor": a tool window that stays on top, visible from the start.
#include "ui/TForm.h"

namespace Marlinde {

class Tnav : public TForm {
public:
    Tnav();
};

extern Tnav* nav;

} // namespace Marlinde
