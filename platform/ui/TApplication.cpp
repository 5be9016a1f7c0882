/*
 * Wraps every event delivery in a try block; a caught exception is shown, and the event counts as
 * unhandled.
 */
#include "ui/TApplication.h"

#include "ui/Guard.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowExceptionMessage("Unknown exception");
    }
    return false;
}
