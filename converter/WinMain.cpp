// Quornel, the converter from the designer tool's layout files to project
// files.
#include "TForm1.h"

#include "ui/Guard.h"
#include "ui/TApplication.h"


int main(int argc, char** argv)
{
    // A failure is shown while the application object exists (a message box
    // needs it), and the program then ends with a non-zero status.
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName("Quornel file converter");
    const int status = RunStartGuarded([] {
        Form1 = new Quornel::TForm1();
        Form1->show();
        return QApplication::exec();
    });
    delete Form1;
    Form1 = nullptr;
    return status;
}
