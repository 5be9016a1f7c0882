#pragma once
// The author information of the project, "KVZ file info". For as long as
// the program runs, the texts of its four fields are the author
// information: the project load fills them, the project save writes them.
// There is no cancel; "OK" and the close box only close the window, and
// every edit counts at once.
#include "ui/TForm.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class TButton;
class TEdit;

namespace Marlinde {

class Tkvzinfo : public TForm {
public:
    Tkvzinfo();

    QGroupBox* GroupBox1;     // "Author info :"
    QLabel* Label1;           // "Name :"
    TEdit* name;
    QLabel* Label2;           // "E-MAIL :"
    TEdit* mail;
    QGroupBox* GroupBox2;     // "Comments"
    QPlainTextEdit* comments; // takes Enter as a line break
    QGroupBox* GroupBox3;     // "Creation date :"
    TEdit* date;              // any text, no fixed form
    QGroupBox* GroupBox4;     // "Add. info :"
    QLabel* Label3;           // "KVZ saved file V1.0"
    TButton* Button1;         // "OK", the default button

    void Button1Click(QObject* Sender);
};

extern Tkvzinfo* kvzinfo;

} // namespace Marlinde
