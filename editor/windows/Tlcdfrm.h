#pragma once
// The LCD table's window "LCD info": the list of the LCD table and a button "Close".
#include "ui/TForm.h"

class TButton;
class TListView;

namespace Marlinde {

class Tlcdfrm : public TForm {
public:
    Tlcdfrm();

    TListView* ListView1;
    TButton* Button1;

    void Button1Click(QObject* Sender);
};

extern Tlcdfrm* lcdfrm;

} // namespace Marlinde
