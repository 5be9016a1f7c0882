#pragma once
// The export options "Export options", shown modally by "Export to GP2".
// For each ticked kind, in the order modeler, LEDs and gauges, LCD, the
// export writes the kind's exchange file completely from its item table and
// then has the engine patch gp2.exe from it. The boxes start unticked and
// keep their ticks from one showing to the next.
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

    // The export, all or nothing across the ticked kinds: every ticked
    // table must hold its rows; then every ticked exchange file is written
    // from its cells as they stand and the engine checks every ticked kind
    // (a cell that is no integer as the engine reads it stops the export
    // there); only then is gp2.exe patched: every ticked
    // kind into a copy of it, which then replaces it whole, so that neither
    // a failure nor a kill leaves it exported in part (in place, kind by
    // kind, only where its folder takes no new file). A failure raises with
    // gp2.exe unchanged (the message says so) and the dialog stays open. For a gp2.exe of
    // no known edition the LCD values are left alone, the other ticked kinds
    // are exported and the user is told both. "Values exported to GP2.EXE
    // succefull" comes when every ticked kind was exported (also when none
    // was ticked); then the dialog closes.
    void Button1Click(QObject* Sender);
    // Closes the dialog; nothing is written.
    void Button2Click(QObject* Sender);
};

extern Tfexport* fexport;

} // namespace Marlinde
