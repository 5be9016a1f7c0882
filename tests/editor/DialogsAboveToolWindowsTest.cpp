// Under a window manager, every modal dialog and message box of the program
// opens above the navigator, which stays on top, and takes the user's
// clicks: the pointer is moved and pressed through the X server where the
// dialog's button is drawn, with the navigator over that place, and the
// button's handler has to run, also after a click on the navigator, which
// the dialog blocks. Needs an X display with a window manager and
// xdotool (with-window-manager.sh starts them); skipped elsewhere.
#include "GuiTest.h"

#include "ui/ApplicationTitle.h"
#include "ui/DialogService.h"
#include "windows/Tconfig.h"
#include "windows/Tfexport.h"
#include "windows/Tmain.h"
#include "windows/TmainGameLink.h"
#include "windows/Tnav.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Marlinde;

namespace {

constexpr int kWaitMs = 3000;
// How long the button has to stay on top before it is clicked: the window
// manager raises a window that is clicked, the navigator too, and the
// dialog only comes back on top once the toolkit has handed it the focus.
constexpr int kSettledMs = 150;

int screenshotsTaken = 0;

// One dialog the user answers: its caption, and the button pressed; with
// navigatorFirst, the user clicks the navigator first, which the dialog
// blocks.
struct Answer {
    std::string caption;
    std::function<QWidget*(QWidget* dialog)> button;
    bool navigatorFirst = false;
};

// The button of that name.
std::function<QWidget*(QWidget*)> Button(const char* name)
{
    return [name](QWidget* dialog) { return dialog->findChild<QWidget*>(name); };
}

QWidget* MessageOk(QWidget* dialog)
{
    auto* box = qobject_cast<QMessageBox*>(dialog);
    return box ? box->button(QMessageBox::Ok) : nullptr;
}

QWidget* FileDialogCancel(QWidget* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
}

// A point of the navigator's frame that the dialog does not cover.
QPoint NavigatorBesides(const QWidget& dialog)
{
    const QRect frame = nav->frameGeometry();
    for (const QPoint point : {QPoint(frame.center().x(), frame.top() + 40), QPoint(frame.center().x(), frame.bottom() - 5)})
        if (!dialog.frameGeometry().contains(point)) return point;
    return frame.topLeft() + QPoint(2, 2);
}

bool ClickAt(QPoint point)
{
    return QProcess::execute("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()),
                                         "click", "1"}) == 0;
}

// The top-level window under a point of the screen, as the X server stacks
// them, by its caption.
std::string WindowAt(QPoint point)
{
    const QWidget* under = QApplication::widgetAt(point);
    return under ? under->window()->windowTitle().toStdString() : "no window of the program";
}

// Answers dialogs in order as they come up, each by a click of the pointer
// through the X server, from a timer that keeps running in the dialogs'
// own loops. A click reached its button when the button's handler hid the
// dialog (which a handler may show again at once) or opened another one on
// top of it. A dialog whose button the click did not reach fails the test
// and is closed from code, so that nothing waits for it.
class UserAtThePointer : public QObject {
public:
    explicit UserAtThePointer(std::vector<Answer> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        clock_.start();
    }

    int Answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == dialog_ && event->type() == QEvent::Hide && state_ == State::Clicked) Reached();
        return QObject::eventFilter(watched, event);
    }

private:
    enum class State { WaitingForDialog, Placing, Clicked };

    void Tick()
    {
        if (busy_ || step_ >= answers_.size()) return;
        busy_ = true;
        const Answer& answer = answers_[step_];
        switch (state_) {
        case State::WaitingForDialog: FindDialog(answer); break;
        case State::Placing: PlaceAndClick(answer); break;
        case State::Clicked: CheckClickReached(answer); break;
        }
        busy_ = false;
    }

    void FindDialog(const Answer& answer)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->windowTitle().toStdString() == answer.caption &&
            modal->windowHandle() && modal->windowHandle()->isExposed()) {
            dialog_ = modal;
            dialog_->installEventFilter(this);
            button_ = answer.button(modal);
            if (!button_) {
                ADD_FAILURE() << "\"" << answer.caption << "\" has no such button";
                GiveUp();
                return;
            }
            Enter(State::Placing);
        } else if (clock_.elapsed() > 2 * kWaitMs) {
            ADD_FAILURE() << "\"" << answer.caption << "\" did not come up";
            step_ = answers_.size();
        }
    }

    // The navigator over the button, wherever the user left it, and the
    // window manager done placing and raising: then the window that the X
    // server has on top there is the one the click reaches.
    void PlaceAndClick(const Answer& answer)
    {
        if (!button_) return GiveUp();
        point_ = button_->mapToGlobal(button_->rect().center());
        if (!nav->frameGeometry().contains(point_)) nav->move(point_ - nav->rect().center());
        const bool covered = nav->frameGeometry().contains(point_);
        if (answer.navigatorFirst && !navigatorClicked_ && covered) {
            if (!ClickAt(NavigatorBesides(*dialog_))) ADD_FAILURE() << "xdotool failed on the navigator";
            navigatorClicked_ = true;
        }
        const bool onTop = covered && QApplication::widgetAt(point_) == button_;
        if (!onTop) onTopSince_.invalidate();
        else if (!onTopSince_.isValid()) onTopSince_.start();
        const bool settled = onTop && onTopSince_.elapsed() >= kSettledMs;
        if (!settled && clock_.elapsed() < kWaitMs) return;
        SaveScreenshot(std::string("above-navigator-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                       std::to_string(screenshotsTaken++));
        under_ = WindowAt(point_);
        if (!ClickAt(point_)) ADD_FAILURE() << "xdotool failed for \"" << answer.caption << "\"";
        Enter(State::Clicked);
    }

    void CheckClickReached(const Answer& answer)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!dialog_ || (modal && modal != dialog_ && modal->isVisible())) {
            Reached();
        } else if (clock_.elapsed() > kWaitMs) {
            ADD_FAILURE() << "the click on \"" << answer.caption << "\"'s button landed on \"" << under_ << "\"";
            GiveUp();
        }
    }

    void Reached()
    {
        ++answered_;
        Next();
    }

    void GiveUp()
    {
        QPointer<QWidget> dialog = dialog_;
        Next();
        if (dialog) dialog->close();
    }

    void Next()
    {
        if (dialog_) dialog_->removeEventFilter(this);
        ++step_;
        dialog_ = nullptr;
        button_ = nullptr;
        navigatorClicked_ = false;
        onTopSince_.invalidate();
        Enter(State::WaitingForDialog);
    }

    void Enter(State state)
    {
        state_ = state;
        clock_.restart();
    }

    std::vector<Answer> answers_;
    std::size_t step_ = 0;
    State state_ = State::WaitingForDialog;
    QPointer<QWidget> dialog_;
    QPointer<QWidget> button_;
    QPoint point_;
    std::string under_;
    QTimer timer_;
    QElapsedTimer clock_;
    QElapsedTimer onTopSince_;
    bool navigatorClicked_ = false;
    bool busy_ = false;
    int answered_ = 0;
};

class DialogsAboveToolWindowsTest : public WindowsTest {
protected:
    DialogsAboveToolWindowsTest() : scripted_(SetDialogService(nullptr)) {}
    ~DialogsAboveToolWindowsTest() override { SetDialogService(scripted_); }

    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
        if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "needs xdotool";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(nav, kWaitMs));
    }

private:
    DialogService* scripted_;
};

} // namespace

TEST_F(DialogsAboveToolWindowsTest, AFirstStartsMessageAndBothConfigurationsTakeTheClicks)
{
    UserAtThePointer user({{ApplicationTitle(), MessageOk},
                                 {"Configuration", Button("Button5")},
                                 {"Configuration", Button("Button5")}});
    RunStartupSequenceOnShow(true);
    main->FormShow(main);
    RunStartupSequenceOnShow(false);
    EXPECT_EQ(user.Answered(), 3);
    EXPECT_FALSE(main->ToolButton17->isEnabled());
}

TEST_F(DialogsAboveToolWindowsTest, ExportOptionsTakeCancelAndExportAndTheExportsMessageItsOk)
{
    {
        // The navigator clicked first, as a user may, comes up over the
        // dialog only until the dialog has the focus back.
        UserAtThePointer user({{"Export options", Button("Button2"), true}});
        main->ToolButton17->click();
        EXPECT_EQ(user.Answered(), 1);
    }
    // Nothing ticked: the export only says it is done, and closes.
    UserAtThePointer user({{"Export options", Button("Button1")}, {ApplicationTitle(), MessageOk}});
    main->ToolButton17->click();
    EXPECT_EQ(user.Answered(), 2);
    EXPECT_FALSE(fexport->isVisible());
}

TEST_F(DialogsAboveToolWindowsTest, TheConfigurationsFolderBrowserTakesTheClicks)
{
    UserAtThePointer user({{"Configuration", Button("SpeedButton1")},
                                 {"Select GP2 directory", FileDialogCancel},
                                 {"Configuration", Button("Button5")}});
    config->ShowModal();
    EXPECT_EQ(user.Answered(), 3);
    // Each dialog stays on top only while it is shown.
    EXPECT_FALSE(config->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}
