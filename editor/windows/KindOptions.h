#pragma once
// The design that the import and the export options share: a group box
// with one check box per kind of item and "Misc. info", and beside it the
// dialog's default button and "Cancel".
class QCheckBox;
class QGroupBox;
class QWidget;
class TButton;

namespace Marlinde {

struct KindOptionControls {
    QGroupBox* GroupBox1;
    QCheckBox* lcd;       // "LCD screen data and text"
    QCheckBox* positions; // "LEDS / GAUGES positions"
    QCheckBox* modeler;   // "LEDS/GAUGES sizes (modeler)"
    QCheckBox* CheckBox4; // "Misc. info", never ticked
    TButton* Button1;     // the action, the default button
    TButton* Button2;     // "Cancel"
};

// Builds the controls on the dialog, in the design font: the three kind
// boxes ticked or not, the buttons at buttonsLeft.
KindOptionControls AddKindOptions(QWidget* dialog, const char* groupCaption, bool kindsTicked, const char* action,
                                  int buttonsLeft);

} // namespace Marlinde
