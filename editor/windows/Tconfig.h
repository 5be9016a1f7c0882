#pragma once
// The configuration window "Configuration", which holds the GP2 directory
// for the whole run as the text of its edit `dir`. The start-up sequence
// puts the stored directory there; the user types or browses a new one;
// the import, the export and the picture commands read it at the moment
// they need the game. OK saves it to Ormlux.ini and applies it; Cancel and
// the close box only hide the window.
#include "ui/TForm.h"

class QGroupBox;
class QLabel;
class QToolButton;
class TButton;
class TEdit;

namespace Marlinde {

class Tconfig : public TForm {
public:
    Tconfig();

    QGroupBox* GroupBox1;   // "GP2 directory [ required ]"
    TEdit* dir;             // the GP2 directory, ending with "\" when usable
    QToolButton* SpeedButton1;   // browse
    TButton* Button2;       // "OK", the default button
    TButton* Button5;       // "Cancel"
    QLabel* Label1;         // the program's name, version and author

    void SpeedButton1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button5Click(QObject* Sender);
};

extern Tconfig* config;

} // namespace Marlinde
