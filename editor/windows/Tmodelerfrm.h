#pragma once
// The modeler table's window "Modeler status": the list of the modeler table and a button "Close".
#include "ui/TForm.h"

class TButton;
class TListView;

namespace Marlinde {

class Tmodelerfrm : public TForm {
public:
    Tmodelerfrm();

    TListView* ListView1;
    TButton* Button1;

    void Button1Click(QObject* Sender);
};

extern Tmodelerfrm* modelerfrm;

} // namespace Marlinde
