// Quornel, the converter from the designer tool's layout files to project
// files.
#include "TForm1.h"

#include "ui/Guard.h"
#include "ui/TApplication.h"

#include <exception>

int main(int argc, char** argv)
{
    try {
        TApplication application(argc, argv);
        QCoreApplication::setApplicationName("Quornel file converter");
        Form1 = new Quornel::TForm1();
        Form1->show();
        application.exec();
        delete Form1;
        Form1 = nullptr;
    } catch (const std::exception& error) {
        ShowException(error);
    }
    return 0;
}
