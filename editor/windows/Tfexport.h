#pragma once
// The export options "Export options", shown modally by "Export to GP2":
// the exchange file of each ticked kind is written from its item table and
// the engine patches gp2.exe from it, in the order modeler, LEDs and gauges,
// LCD. The boxes start unticked and keep their ticks from one showing to the
// next.
#include "ui/TForm.h"

class QCheckBox;
class QGroupBox;
class TButton;

namespace Marlinde {

class Tfexport : public TForm {
public:
    Tfexport();

    QGroupBox* GroupBox1;   // "Select items style to be exported :"
    QCheckBox* lcd;         // "LCD screen data and text"
    QCheckBox* positions;   // "LEDS / GAUGES positions"
    QCheckBox* modeler;     // "LEDS/GAUGES sizes (modeler)"
    QCheckBox* CheckBox4;   // "Misc. info", read by nothing
    TButton* Button1;       // "Export", the default button
    TButton* Button2;       // "Cancel"

    // The export. Every ticked table must hold all its rows; every ticked
    // exchange file is then written from the cells as they stand and the
    // engine checks every ticked kind (a cell that is no integer as it reads
    // it stops the export there). Only then is gp2.exe patched: every kind
    // into one copy of it, which then takes its place, so that no failure and
    // no kill leaves it exported in part; or, where its folder takes no new
    // file, in place, kind by kind, where a failure leaves the kinds before it
    // exported and a kill may leave one in part. A failure raises, its message
    // saying what gp2.exe holds, and the dialog stays open. With the LCD
    // values ticked, a gp2.exe that cannot be opened stops the export before
    // anything is written; one of no known edition has its LCD values left
    // alone, the other ticked kinds exported, and the user is told both.
    // "Values exported to GP2.EXE succefull" comes when every ticked kind was
    // exported (also when none was ticked); then the dialog closes.
    void Button1Click(QObject* Sender);
    // Closes the dialog; nothing is written.
    void Button2Click(QObject* Sender);
};

extern Tfexport* fexport;

} // namespace Marlinde
