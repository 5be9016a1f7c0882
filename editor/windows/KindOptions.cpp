/*
 * Builds the shared group of kind check boxes and the two dialog buttons on any options dialog,
 * and returns the widget pointers in one struct for the dialog to keep as its own fields. The
 * group sits at the top left, and the buttons stack in a column at buttonsLeft, 32 pixels apart.
 */
#include "windows/KindOptions.h"

#include "ui/TButton.h"
#include "windows/DesignControls.h"

#include <QGroupBox>

namespace Marlinde {

KindOptionControls AddKindOptions(QWidget* dialog, const char* groupCaption, bool kindsTicked, const char* action,
                                  int buttonsLeft)
{
    // The dialog keeps its design size and font.
    dialog->setFont(DesignFont());
    KindOptionControls c{};
    c.GroupBox1 = AddGroup(dialog, "GroupBox1", groupCaption, QRect(2, 2, 185, 121));
    // Each box sits 24 pixels below the one before (tops 20, 44, 68 and 92), all inside the
    // group's 121-pixel height.
    c.lcd = AddOptionBox(c.GroupBox1, "lcd", "LCD screen data and text", 20, kindsTicked);
    c.positions = AddOptionBox(c.GroupBox1, "positions", "LEDS / GAUGES positions", 44, kindsTicked);
    c.modeler = AddOptionBox(c.GroupBox1, "modeler", "LEDS/GAUGES sizes (modeler)", 68, kindsTicked);
    // This box ignores kindsTicked and starts unticked.
    c.CheckBox4 = AddOptionBox(c.GroupBox1, "CheckBox4", "Misc. info", 92, false);

    c.Button1 = new TButton(action, dialog, buttonsLeft, 10, 75, 25);
    c.Button1->setObjectName("Button1");
    c.Button1->SetDefault(true);
    c.Button2 = new TButton("Cancel", dialog, buttonsLeft, 42, 75, 25);
    c.Button2->setObjectName("Button2");
    return c;
}

} // namespace Marlinde
