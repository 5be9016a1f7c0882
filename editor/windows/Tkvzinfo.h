#pragma once
// The author information of the project, "KVZ file info".
#include "ui/TForm.h"

namespace Marlinde {

class Tkvzinfo : public TForm {
public:
    Tkvzinfo();
};

extern Tkvzinfo* kvzinfo;

} // namespace Marlinde
