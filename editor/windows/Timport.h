#pragma once
// The import options "Import options". The dialog is never shown: the main
// window's "Import from GP2" clicks its "Import" button from code, so every
// import runs with the boxes as designed, modeler, LEDs and gauges and LCD
// ticked. The import has the engine copy the game's tables into the
// exchange files, refills the three item tables from them with the
// catalogue's captions, places the markers and enables the tool buttons
// that need item data.
#include "ui/TForm.h"

class QCheckBox;
class QGroupBox;
class TButton;

namespace Marlinde {

class Timport : public TForm {
public:
    Timport();

    QGroupBox* GroupBox1;   // "Select items style to be imported :"
    QCheckBox* lcd;         // "LCD screen data and text", ticked
    QCheckBox* positions;   // "LEDS / GAUGES positions", ticked
    QCheckBox* modeler;     // "LEDS/GAUGES sizes (modeler)", ticked
    QCheckBox* CheckBox4;   // "Misc. info", read by nothing
    TButton* Button1;       // "Import", the default button
    TButton* Button2;       // "Cancel"

    // The import, kind by kind in the order modeler, LEDs and gauges, LCD.
    // Each engine call comes before its table is cleared, so a gp2.exe that
    // cannot be opened changes nothing; a failure ends the import where it
    // happens and reaches the code that clicked. For a gp2.exe of no known
    // edition the LCD table is left as it is and the user is told so.
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
};

extern Timport* import;

} // namespace Marlinde
