#pragma once
// The display selector "Display selector", shown modally from the Command
// menu: OK shows or hides the LED and gauge markers and the modeler markers
// after two of its check boxes, then closes. The boxes keep their ticks
// between showings; the close box applies nothing.
#include "ui/TForm.h"

class QCheckBox;
class TButton;

namespace Marlinde {

class Tdisplay : public TForm {
public:
    Tdisplay();

    QCheckBox* CheckBox1;   // "LCD data and Text", read by nothing
    QCheckBox* CheckBox2;   // "Leds / Gauges"
    QCheckBox* CheckBox3;   // "Modeler (size...)"
    TButton* Button1;       // "OK"

    void Button1Click(QObject* Sender);
};

extern Tdisplay* display;

} // namespace Marlinde
