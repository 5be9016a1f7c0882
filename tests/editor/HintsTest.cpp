// Hints: the markers and the tool buttons show theirs as tool tips while
// the pointer rests on them, whichever of the program's windows is active.
// Under X (QT_QPA_PLATFORM=xcb in xvfb-run) the pointer really moves, and
// with MARLINDE_SCREENSHOTS set each tool tip is saved as a screenshot.
#include "GuiTest.h"

#include "ui/TForm.h"
#include "ui/TShape.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"
#include "windows/Tnav.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

class HintsTest : public WindowsTest {
protected:
    // Makes `window` the active window, out of the way of the editor and
    // the tool bar.
    static void Activate(TForm* window)
    {
        window->Show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        window->move(screen.right() - window->frameGeometry().width(),
                     screen.bottom() - window->frameGeometry().height());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Rests the pointer on the middle of `widget`; true when a tool tip
    // comes up, which is then in QToolTip::text().
    static bool RestPointerOn(QWidget* widget)
    {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000)) return false;
        QCursor::setPos(widget->mapToGlobal(QPoint(0, 0)) - QPoint(30, 30));
        QApplication::processEvents();
        QTest::mouseMove(widget, widget->rect().center());
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    }
};

} // namespace

TEST_F(HintsTest, MarkersAndToolButtonsShowTheirHintsWhileAnotherWindowIsActive)
{
    struct Rest {
        const char* name;
        QWidget* widget;
        const char* hint;
    };
    const Rest rests[] = {
        {"help1", editor->help1, "Driving Help LED1"},
        {"mreplay", editor->mreplay, "Replay logo [MODELER]"},
        {"ToolButton22", main->ToolButton22, "Open QVK saved file"},
        {"ToolButton25", main->ToolButton25, "View LCD"},
    };
    for (TForm* window : {static_cast<TForm*>(nav), static_cast<TForm*>(config)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        Activate(window);
        for (const Rest& rest : rests) {
            SCOPED_TRACE(rest.name);
            ASSERT_TRUE(RestPointerOn(rest.widget));
            EXPECT_EQ(QToolTip::text().toStdString(), rest.hint);
            EXPECT_EQ(QApplication::activeWindow(), window);
            SaveScreenshot("hint-" + window->objectName().toStdString() + "-" + rest.name);
        }
    }
    QToolTip::hideText();
}
