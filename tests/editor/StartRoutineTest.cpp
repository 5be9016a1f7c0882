// The start routine's windows: created once, in their order, each in its
// global; the editor inside the main window; editor and navigator visible.
#include "GuiTest.h"

#include "windows/Forms.h"
#include "windows/Taboutfrm.h"
#include "windows/Tconfig.h"
#include "windows/Tdisplay.h"
#include "windows/Teditor.h"
#include "windows/Tfexport.h"
#include "windows/Timport.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmain.h"
#include "windows/Tmodelerfrm.h"
#include "windows/Tnav.h"
#include "windows/Tpreviewcpn.h"
#include "windows/Twelcomefrm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

// Lists the window globals in the order the first test expects CreateForms to create them, so
// entry n is the global that the n-th created window must already sit in; a global not yet set
// shows up as null.
std::vector<QWidget*> Globals()
{
    return {main, editor, nav, modelerfrm, ledfrm, import, fexport, aboutfrm,
            config, kvzinfo, display, lcdfrm, previewcpn, welcomefrm};
}

// Each test starts with the application object in place and ends by destroying every form, so the
// next test creates its windows from null globals.
class StartRoutineTest : public DirectoryTest {
protected:
    StartRoutineTest() { EnsureApplication(); }
    ~StartRoutineTest() override { DestroyForms(); }
    // As a member, this is destroyed only after the destructor body has run DestroyForms, so it
    // spans both the creation and the destruction of the windows.
    TestDialogs dialogs;
};

} // namespace

TEST_F(StartRoutineTest, CreatesTheFourteenWindowsInTheirOrderEachInItsGlobal)
{
    std::vector<std::string> order;
    std::vector<std::size_t> existingAtCreation;
    // Runs once per created window: it records the window's object name, counts the non-null
    // globals at that moment and checks the window is already stored in its own global.
    CreateForms([&](QWidget* window) {
        order.push_back(window->objectName().toStdString());
        const auto globals = Globals();
        // Example: when "nav", the third window, is created, main, editor and nav are set, so 3 is
        // recorded.
        existingAtCreation.push_back(static_cast<std::size_t>(
            std::count_if(globals.begin(), globals.end(), [](QWidget* w) { return w != nullptr; })));
        // order.size() - 1 is this window's index because its name was pushed just above; for
        // "main" it compares globals[0].
        EXPECT_EQ(globals[order.size() - 1], window);
    });

    EXPECT_EQ(order, (std::vector<std::string>{"main", "editor", "nav", "modelerfrm", "ledfrm", "import",
                                               "fexport", "aboutfrm", "config", "kvzinfo", "display",
                                               "lcdfrm", "previewcpn", "welcomefrm"}));
    // When window n is created, exactly the n windows before it and itself exist.
    for (std::size_t i = 0; i < existingAtCreation.size(); ++i) EXPECT_EQ(existingAtCreation[i], i + 1);
}

TEST_F(StartRoutineTest, EditorLivesInTheMainWindowAndOnlyEditorAndNavigatorAreVisible)
{
    CreateForms();
    main->show();
    // Stops the test if the main window never reaches the screen, since the visibility checks
    // below would mean nothing before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

    // ASSERT rather than EXPECT, because front() on an empty list must not be reached.
    ASSERT_EQ(main->ClientArea->subWindowList().size(), 1);
    EXPECT_EQ(main->ClientArea->subWindowList().front()->widget(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(nav->isVisible());
    // The eleven windows other than main, editor and nav; SCOPED_TRACE names whichever one is
    // wrongly visible.
    for (QWidget* hidden : std::vector<QWidget*>{modelerfrm, ledfrm, import, fexport, aboutfrm, config,
                                                 kvzinfo, display, lcdfrm, previewcpn, welcomefrm}) {
        SCOPED_TRACE(hidden->objectName().toStdString());
        EXPECT_FALSE(hidden->isVisible());
    }
}

TEST_F(StartRoutineTest, WindowsCarryTheirCaptionsAndClientSizes)
{
    CreateForms();
    struct Expected {
        QWidget* window;
        const char* caption;
        QSize client;
        bool onTop;
    };
    // main is left out of the table; its size is not checked here, only that it starts maximized.
    const Expected expected[] = {
        {editor, "Editor", {640, 480}, false},
        {nav, "Navigator / Editor", {122, 462}, true},
        {modelerfrm, "Modeler status", {444, 164}, true},
        {ledfrm, "Leds/gauges status", {444, 162}, true},
        {import, "Import options", {270, 125}, false},
        {fexport, "Export options", {267, 125}, false},
        {aboutfrm, "About", {503, 271}, false},
        {config, "Configuration", {252, 109}, false},
        {kvzinfo, "KVZ file info", {325, 286}, false},
        {display, "Display selector", {128, 127}, false},
        {lcdfrm, "LCD info", {443, 163}, false},
        {previewcpn, "Cockpits components preview", {494, 317}, false},
        {welcomefrm, "Marlinde 1.0 - Disclaimer", {502, 220}, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.window->windowTitle().toStdString(), e.caption);
        // size() is the widget's client area without the frame, which is what the table gives.
        EXPECT_EQ(e.window->size(), e.client);
        EXPECT_EQ(e.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), e.onTop);
    }
    EXPECT_EQ(main->windowTitle().toStdString(), "Marlinde 1.0 - the Marlinde developers");
    EXPECT_TRUE(main->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(StartRoutineTest, ClosingAToolWindowNeverEndsTheProgramClosingTheMainWindowDoes)
{
    CreateForms();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    bool stillRunningAfterToolWindowClosed = false;
    // Used as the single-shot's context object, so the pending call is dropped if this object is
    // destroyed before the timer fires, and it never touches the test's locals afterwards.
    QObject context;
    // The action closes two tool windows, then closes the main window 50 ms later from a timer;
    // the flag set in that timer proves the event loop was still running after both tool windows
    // had closed.
    EXPECT_TRUE(RunsUntilTheProgramEnds([&] {
        nav->close();
        // ledfrm is shown first, so the close below acts on a visible tool window.
        ledfrm->Show();
        ledfrm->close();
        QTimer::singleShot(50, &context, [&] {
            stillRunningAfterToolWindowClosed = true;
            main->close();
        });
    }));
    EXPECT_TRUE(stillRunningAfterToolWindowClosed);
}

TEST_F(StartRoutineTest, DestroyingTheWindowsClearsEveryGlobal)
{
    CreateForms();
    DestroyForms();
    // Checks every global as soon as DestroyForms returns, before the fixture's destructor calls
    // it again.
    for (QWidget* window : Globals()) EXPECT_EQ(window, nullptr);
}
