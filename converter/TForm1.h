#pragma once
// The converter's one window: the gp2.exe to read, the VXQ file to convert,
// the KVZ file to write, "Convert" and "Quit". All state lives in the
// controls; closing the window ends the program.
#include "ui/TFileDialog.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class TButton;
class TEdit;

namespace Quornel {

class TForm1 : public QWidget {
public:
    TForm1();

    QLabel* Label1;       // introduction
    QGroupBox* GroupBox4; // "GP2 directory"
    TEdit* Edit3;         // full path of gp2.exe
    TButton* Button5;     // "Browse"
    QGroupBox* GroupBox1; // "VXQ file"
    TEdit* Edit1;         // the VXQ file
    TButton* Button1;     // "Browse"
    QGroupBox* GroupBox2; // "KVZ destination file"
    TEdit* Edit2;         // the KVZ file
    TButton* Button2;     // "Save as..."
    TButton* Button3;     // "Convert", the default button
    TButton* Button4;     // "Quit"
    QLabel* Label2;       // notice line
    TFileDialog OpenDialog1;
    TFileDialog SaveDialog1;

    void Button5Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace Quornel

// The one window of the program.
extern Quornel::TForm1* Form1;
