#include "windows/Tdisplay.h"

#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "windows/MarkerGroups.h"

#include <QCheckBox>

#include <algorithm>

namespace Marlinde {

Tdisplay* display = nullptr;

namespace {

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, int top, int width)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    // Up to the window's right edge where the caption needs it.
    box->setGeometry(8, top, std::clamp(box->sizeHint().width(), width, parent->width() - 8), 17);
    return box;
}

} // namespace

Tdisplay::Tdisplay() : TForm("Display selector", 128, 127, Kind::ToolWindow)
{
    setObjectName("display");
    // The window keeps its small design size; its captions get the small
    // font they were laid out for where the desktop's is larger.
    QFont font = this->font();
    if (font.pixelSize() > 11 || font.pointSizeF() > 8) {
        font.setPixelSize(11);
        setFont(font);
    }
    CheckBox1 = AddCheckBox(this, "CheckBox1", "LCD data and Text", 8, 113);
    CheckBox2 = AddCheckBox(this, "CheckBox2", "Leds / Gauges", 32, 97);
    CheckBox3 = AddCheckBox(this, "CheckBox3", "Modeler (size...)", 56, 97);
    Button1 = new TButton("OK", this, 8, 96, 75, 25);
    Button1->setObjectName("Button1");
    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Tdisplay::Button1Click(QObject*)
{
    SetGroupVisible(MarkerGroup::Modeler, CheckBox3->isChecked());
    SetGroupVisible(MarkerGroup::Led, CheckBox2->isChecked());
    Close();
}

} // namespace Marlinde
