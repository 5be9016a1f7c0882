// Quornel, the converter from the designer tool's layout files to project
// files.
#include "TForm1.h"

#include "ui/Guard.h"
#include "ui/TApplication.h"

#include <exception>

int main(int argc, char** argv)
{
    // A failure is shown while the application object exists (a message box
    // needs it), and the program then ends with a non-zero status.
    TApplication application(argc, argv);
    QCoreApplication::setApplicationName("Quornel file converter");
    int status = 0;
    try {
        Form1 = new Quornel::TForm1();
        Form1->show();
        status = application.exec();
    } catch (const std::exception& error) {
        ShowException(error);
        status = 1;
    } catch (...) {
        ShowExceptionMessage("Unknown exception");
        status = 1;
    }
    delete Form1;
    Form1 = nullptr;
    return status;
}
