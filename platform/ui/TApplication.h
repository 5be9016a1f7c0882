#pragma once
// The application object. Besides the guard around every handler, it
// catches any exception that would still leave an event handler and shows
// it through the exception display, so none reaches Qt's event loop.
#include <QApplication>

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
