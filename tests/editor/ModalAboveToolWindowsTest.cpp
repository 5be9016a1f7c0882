// A modal window stays on top while it is shown, when another window of the
// program does: every box and dialog of the desktop's dialog service and
// every window shown modally. Afterwards it is as it was. How a window
// manager stacks them is tested under X (DialogsAboveToolWindowsTest).
#include "GuiTest.h"

#include "ui/DialogService.h"
#include "ui/TForm.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool StaysOnTop(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class ModalAboveToolWindowsTest : public ::testing::Test {
protected:
    ModalAboveToolWindowsTest() : scripted_(SetDialogService(nullptr)) {}
    ~ModalAboveToolWindowsTest() override { SetDialogService(scripted_); }

    // Whether the modal window that `open` shows stays on top while it is up;
    // the window is closed then.
    static bool StaysOnTopWhileShown(const std::function<void()>& open)
    {
        bool onTop = false;
        WhenModal([&](QWidget* modal) {
            onTop = StaysOnTop(*modal);
            modal->close();
        });
        open();
        return onTop;
    }

    const bool application_ = (EnsureApplication(), true);
    DialogService* scripted_;
    TForm navigator{"Navigator", 100, 100, TForm::Kind::ToolWindowOnTop};
    TForm dialog{"Export options", 100, 50};
};

} // namespace

TEST_F(ModalAboveToolWindowsTest, EveryModalWindowStaysOnTopWhileAToolWindowThatDoesIsShown)
{
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"window shown modally", [this] { dialog.ShowModal(); }},
        {"message", [] { ShowMessage("Values exported"); }},
        {"question", [] { AskYesNo(nullptr, "Do you really want to quit ?"); }},
        {"open dialog", [] { Dialogs().OpenFile(nullptr, {"Open", "All|*", "kvz", ""}); }},
        {"save dialog", [] { Dialogs().SaveFile(nullptr, {"Save as", "All|*", "kvz", ""}); }},
        {"folder browser", [] { Dialogs().BrowseFolder(nullptr, "Select GP2 directory"); }},
    };
    for (const auto& [what, open] : modals) {
        SCOPED_TRACE(what);
        navigator.hide();
        EXPECT_FALSE(StaysOnTopWhileShown(open));
        navigator.Show();
        EXPECT_TRUE(StaysOnTopWhileShown(open));
    }
    // Each only while it was shown; the tool window as it was.
    EXPECT_FALSE(StaysOnTop(dialog));
    EXPECT_TRUE(StaysOnTop(navigator));
    EXPECT_TRUE(navigator.isVisible());
}

TEST_F(ModalAboveToolWindowsTest, AListThatStaysOnTopOfItsOwnKeepsItAndEveryWindowKeepsItsPlace)
{
    TForm list{"Leds/gauges status", 100, 100, TForm::Kind::ToolWindowOnTop};
    navigator.Show();
    EXPECT_TRUE(StaysOnTopWhileShown([&] { list.ShowModal(); }));
    EXPECT_TRUE(StaysOnTop(list));

    dialog.move(40, 30);
    EXPECT_TRUE(StaysOnTopWhileShown([this] { dialog.ShowModal(); }));
    EXPECT_EQ(dialog.pos(), QPoint(40, 30));
}
