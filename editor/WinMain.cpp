// The start routine of Marlinde. The windows are globals in the namespace
// Marlinde (Marlinde::main is the main window), so this ::main is the only
// "main" at file scope.
#include "ui/Guard.h"
#include "ui/TApplication.h"
#include "windows/Forms.h"
#include "windows/Tmain.h"
#include "windows/TmainGameLink.h"

#include <QGuiApplication>
#include <QScreen>


int main(int argc, char** argv)
{
    // The program sets no application title: message boxes carry the
    // program's file name. A failure is shown while the application object
    // exists, and the program then ends with a non-zero status.
    TApplication application(argc, argv);
    const int status = RunStartGuarded([&] {
        Marlinde::CreateForms();
        // Without a window manager a maximise request goes unheard; the
        // screen's size is what it would give.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            Marlinde::main->setGeometry(screen->availableGeometry());
        Marlinde::RunStartupSequenceOnShow(true);
        Marlinde::main->showMaximized();
        return application.exec();
    });
    Marlinde::DestroyForms();
    return status;
}
