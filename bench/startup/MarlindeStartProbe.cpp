// Marlinde's start routine, told to say when its start-up is on the screen:
// the windows are created and the main window shown, which runs the
// start-up sequence (settings, cockpit picture through import.xqz, import
// of the three tables, markers placed). Once the sequence has ended with
// the items imported, the main window is painted with its markers, "shown"
// goes to the standard output and the program ends as the real one does.
// Exits with 2 when the start-up does not get there within 30 seconds
// (a message box or a configuration window waiting for a user, say).
#include "ui/TApplication.h"
#include "ui/TEdit.h"
#include "ui/TStatusBar.h"
#include "windows/Forms.h"
#include "windows/ItemTables.h"
#include "windows/Tconfig.h"
#include "windows/Tmain.h"
#include "windows/TmainGameLink.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

bool StartupDone()
{
    using Marlinde::ItemTable;
    return Marlinde::main->PathPanel->Text() == Marlinde::config->dir->Text() &&
           ItemTable(ItemStyle::Led).RowCount() == kLedItemCount &&
           ItemTable(ItemStyle::Modeler).RowCount() == kModelerItemCount &&
           ItemTable(ItemStyle::Lcd).RowCount() == kLcdItemCount;
}

// Runs after the start-up sequence, which was queued by the first showing.
void SayWhenShown()
{
    if (!StartupDone()) {
        QTimer::singleShot(1, SayWhenShown);
        return;
    }
    Marlinde::main->repaint();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    Marlinde::main->close();
}

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    QTimer::singleShot(30000, [] {
        std::fputs("the start-up did not finish\n", stderr);
        std::_Exit(2);
    });
    Marlinde::CreateForms();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Marlinde::main->setGeometry(screen->availableGeometry());
    Marlinde::RunStartupSequenceOnShow(true);
    Marlinde::main->showMaximized();
    QTimer::singleShot(0, SayWhenShown);
    application.exec();
    Marlinde::DestroyForms();
    return 0;
}
