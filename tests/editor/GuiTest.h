#pragma once
// What the GUI tests share: one application object for the test program,
// the dialog service that answers boxes (any box a test did not announce
// fails it), and a fixture that creates the program's 14 windows for each
// test and destroys them afterwards.
#include "support/TestDirectory.h"
#include "support/ScriptedDialogs.h"

#include <QPoint>

#include <functional>
#include <string>

class QWidget;
class QWindow;

// Creates the application object on first use (offscreen unless a platform
// is set), with the toolkit's own settings in a temporary folder.
void EnsureApplication();

// Arranges for `act` to run once a modal window is up (it gets that window);
// fails the test when none comes up within a few seconds.
void WhenModal(std::function<void(QWidget*)> act);

// Runs the application's event loop, starting with `during`, until the
// program ends (true) or a few seconds have passed (false).
bool RunsUntilTheProgramEnds(std::function<void()> during);

// With MARLINDE_SCREENSHOTS naming a folder, saves the whole screen there
// as <name>.png, for a person to look at what a test shows under X.
void SaveScreenshot(const std::string& name);

// A ScriptedDialogs whose complaints fail the current test.
class TestDialogs : public ScriptedDialogs {
public:
    TestDialogs();
};

// Each test starts with a fresh set of windows, the main window shown.
class WindowsTest : public DirectoryTest {
protected:
    WindowsTest();
    ~WindowsTest() override;

    // The main window's native window, where pointer events enter.
    QWindow* MainWindow() const;
    // A point of a widget, in main window coordinates.
    static QPoint InMain(const QWidget* widget, QPoint at);

    TestDialogs dialogs;
};
