#pragma once
// The configuration window "Configuration", which holds the GP2 directory.
#include "ui/TForm.h"

namespace Marlinde {

class Tconfig : public TForm {
public:
    Tconfig();
};

extern Tconfig* config;

} // namespace Marlinde
