#pragma once
// The export options "Export options", shown modally by "Export to GP2".
#include "ui/TForm.h"

namespace Marlinde {

class Tfexport : public TForm {
public:
    Tfexport();
};

extern Tfexport* fexport;

} // namespace Marlinde
