#pragma once
// The welcome window, the disclaimer: the same texts as the About window,
// without the banner. It is created at start and never shown.
#include "ui/ShiftState.h"
#include "ui/TForm.h"

class QFrame;
class QLabel;
class TButton;

namespace Marlinde {

class Twelcomefrm : public TForm {
public:
    Twelcomefrm();

    QLabel* Label2;   // name and version, bold
    QLabel* Label3;   // author line
    QLabel* Label4;   // where to write
    QFrame* Bevel1;
    QLabel* Label5;   // the disclaimer, three paragraphs
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label1;   // "Click to visit :", at the bottom edge
    TButton* Button1; // "OK", the default button

    void Button1Click(QObject* Sender);
    // Bound to nothing.
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button3Click(QObject* Sender);
};

extern Twelcomefrm* welcomefrm;

} // namespace Marlinde
