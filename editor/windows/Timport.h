#pragma once
// The import options "Import options"; never shown, the main window clicks its "Import" button from code.
#include "ui/TForm.h"

namespace Marlinde {

class Timport : public TForm {
public:
    Timport();
};

extern Timport* import;

} // namespace Marlinde
