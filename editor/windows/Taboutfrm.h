#pragma once
// The About window, shown modally by "About": the program's name, version
// and authors, a disclaimer, and a banner that opens the README installed
// beside the program when any mouse button is pressed on it.
#include "ui/ShiftState.h"
#include "ui/TForm.h"

class QFrame;
class QLabel;
class TButton;
class TImage;

namespace Marlinde {

class Taboutfrm : public TForm {
public:
    Taboutfrm();

    QLabel* Label2;   // name and version, bold
    QLabel* Label3;   // author line
    QLabel* Label4;   // "Mail : " and where to write
    QFrame* Bevel1;
    QLabel* Label5;   // the disclaimer, three paragraphs
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label1;   // "Click to visit :"
    TImage* Image1;   // the banner, 500 x 39, hand pointer
    TButton* Button1; // "OK", the default button

    void Button1Click(QObject* Sender);
    // Bound to nothing.
    void Button2Click(QObject* Sender);
    void Image1MouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern Taboutfrm* aboutfrm;

} // namespace Marlinde
