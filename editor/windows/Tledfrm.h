#pragma once
// The LED and gauge table's window "Leds/gauges status": the list of the LED table and a button "Close".
#include "ui/TForm.h"

class TButton;
class TListView;

namespace Marlinde {

class Tledfrm : public TForm {
public:
    Tledfrm();

    TListView* ListView1;
    TButton* Button1;

    void Button1Click(QObject* Sender);
};

extern Tledfrm* ledfrm;

} // namespace Marlinde
