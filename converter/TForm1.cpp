/*
 * Builds the converter window in code: three group boxes, each holding an edit and a button, then
 * Convert and Quit buttons and two file dialogs. The two browse buttons share OpenDialog1, so each
 * sets its own title and filter before running it. A chosen name is copied into its edit only when
 * the dialog is accepted. Convert passes the three edits' texts to ConvertVxqToKvz and shows one
 * message for success and one for any failure. Enter goes to the focused button, or else to
 * Convert, and the first show puts the focus in the VXQ edit.
 */
#include "TForm1.h"

#include "VxqConversion.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

// Null until the start routine creates the window, and set back to null after it is deleted.
Quornel::TForm1* Form1 = nullptr;

namespace Quornel {

namespace {

// The window's icon: a small document with an arrow, drawn here so that the
// program carries no picture file.
QIcon ConverterIcon()
{
    QPixmap pixmap(32, 32);
    // A QPixmap made with a size starts with undefined contents, so it is cleared to transparent
    // before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 255));
    // A white page at (3,3) and a teal page at (15,9), each 14 by 20, overlap by two pixels. The
    // red strokes below form an arrow along y = 27 whose head meets at (14,27).
    p.drawRect(3, 3, 14, 20);
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(15, 9, 14, 20);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(7, 27, 13, 27);
    p.drawLine(11, 24, 14, 27);
    p.drawLine(11, 30, 14, 27);
    return QIcon(pixmap);
}

// Every group box is 425 by 57. The tops used, 40, 104 and 168, are 64 apart, which leaves 7
// pixels between boxes.
QGroupBox* MakeGroup(const char* caption, QWidget* parent, int left, int top)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(left, top, 425, 57);
    return group;
}

// An edit and its button, placed alike in each of the three group boxes.
TEdit* MakeEdit(QGroupBox* group)
{
    auto* edit = new TEdit(group);
    // In group coordinates the edit spans x 8 to 321, which leaves room for the 75-wide button at
    // x 344; the button ends at 419, inside the 425-wide box.
    edit->setGeometry(8, 24, 313, 21);
    return edit;
}

} // namespace

TForm1::TForm1()
    : OpenDialog1(TFileDialog::Mode::Open, this), SaveDialog1(TFileDialog::Mode::Save, this)
{
    // The flag list has no maximise button, which matches the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Velmoras editor - VXQ->KVZ converter");
    setWindowIcon(ConverterIcon());
    // The bottom row of buttons at top 232 and height 25 ends at 257, inside the 261-pixel height.
    setFixedSize(444, 261);
    move(206, 143);

    Label1 = new QLabel(this);
    Label1->setGeometry(8, 8, 428, 26);
    Label1->setWordWrap(true);
    Label1->setText("This utility makes Plandra layouts simpler to use in the editor. "
                    "Complete the fields below and click Convert.");

    GroupBox4 = MakeGroup("GP2 directory", this, 8, 40);
    Edit3 = MakeEdit(GroupBox4);
    Button5 = new TButton("Browse", GroupBox4, 344, 24, 75, 25);

    GroupBox1 = MakeGroup("VXQ file", this, 8, 104);
    Edit1 = MakeEdit(GroupBox1);
    Button1 = new TButton("Browse", GroupBox1, 344, 24, 75, 25);

    GroupBox2 = MakeGroup("KVZ destination file", this, 8, 168);
    Edit2 = MakeEdit(GroupBox2);
    Button2 = new TButton("Save as...", GroupBox2, 344, 24, 75, 25);

    Button3 = new TButton("Convert", this, 8, 232, 75, 25);
    // keyPressEvent also falls back on Button3 when Enter is pressed with no button focused.
    Button3->SetDefault(true);
    Button4 = new TButton("Quit", this, 88, 232, 75, 25);

    Label2 = new QLabel("Quornel - part of the Marlinde project", this);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label2->move(168, 240);
    Label2->adjustSize();

    // Each dialog's default extension is set once here, while Title and Filter are set anew on
    // every browse click.
    OpenDialog1.DefaultExt = "vxq";
    SaveDialog1.DefaultExt = "kvz";

    // Tab order: the VXQ group, the KVZ group, Convert, Quit, the gp2.exe group.
    setTabOrder(Edit1, Button1);
    // The chain starts at Edit1 and puts the gp2.exe group last, although that group is drawn at
    // the top.
    setTabOrder(Button1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Edit3);
    setTabOrder(Edit3, Button5);

    // Each lambda captures this; the buttons are children of the form and are destroyed with it.
    OnClick(Button5, [this] { Button5Click(); });
    OnClick(Button1, [this] { Button1Click(); });
    OnClick(Button2, [this] { Button2Click(); });
    OnClick(Button3, [this] { Button3Click(); });
    OnClick(Button4, [this] { Button4Click(); });
}

void TForm1::Button5Click()
{
    OpenDialog1.Title = "Selected GP2.EXE file";
    OpenDialog1.Filter = "GP2.EXE (gp2.exe)|gp2.exe";
    // On Cancel, Execute returns false and the edit keeps its text.
    if (OpenDialog1.Execute()) Edit3->SetText(OpenDialog1.FileName);
}

void TForm1::Button1Click()
{
    OpenDialog1.Title = "Selected VXQ file to convert";
    OpenDialog1.Filter = "Plandra saved file (*.vxq)|*.vxq";
    if (OpenDialog1.Execute()) Edit1->SetText(OpenDialog1.FileName);
}

void TForm1::Button2Click()
{
    SaveDialog1.Title = "Save as ...";
    SaveDialog1.Filter = "GrandPrix2 cockpit (*.kvz)|*.kvz";
    if (SaveDialog1.Execute()) Edit2->SetText(SaveDialog1.FileName);
}

void TForm1::Button3Click()
{
    bool converted = false;
    try {
        // The argument order gp2, VXQ, KVZ matches the order of the three edits in the callee's
        // parameters. An empty KVZ edit is refused by the callee before anything is read.
        ConvertVxqToKvz(Edit3->Text(), Edit1->Text(), Edit2->Text());
        converted = true;
    } catch (...) {
        // Every failure of the conversion is told the same way; the
        // project file is as it was.
    }
    // The message is shown outside the try, so an error raised while showing it is not caught by
    // the catch-all above.
    ShowMessage(converted ? "File converted" : "Error during convertion");
}

// Closing the only window ends the program's event loop.
void TForm1::Button4Click() { close(); }

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, otherwise "Convert".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The cast gives null when an edit or label has the focus, so Enter in an edit runs
        // Convert.
        auto* focused = dynamic_cast<TButton*>(focusWidget());
        (focused ? focused : Button3)->click();
        // The base handler is skipped, so Enter is not passed on after the click.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    // Runs on every show; a focus already held, such as one kept from an earlier show, is left in
    // place.
    QWidget::showEvent(event);
    if (!focusWidget()) Edit1->setFocus();
}

} // namespace Quornel
