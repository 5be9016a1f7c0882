// The main window: its tool bar, menu, status bar, the command table
// reached from button and menu alike, the quit question and the message of
// the commands not yet available.
#include "GuiTest.h"

#include "core/Exceptions.h"
#include "ui/ClickBinding.h"
#include "ui/TForm.h"
#include "ui/TStatusBar.h"
#include "windows/Taboutfrm.h"
#include "windows/Tconfig.h"
#include "windows/Tdisplay.h"
#include "windows/Tfexport.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmain.h"
#include "windows/Tmodelerfrm.h"
#include "windows/Tnav.h"
#include "windows/Tpreviewcpn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Marlinde;

namespace {

class MainWindowTest : public WindowsTest {};

// The texts of a menu's items, a dash for a separator, "name>" for a
// submenu.
std::vector<std::string> MenuLayout(const QMenu* menu)
{
    // A separator is tested first, and a submenu before a plain item, so every action maps to
    // exactly one form.
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items.push_back("-");
        else if (action->menu())
            items.push_back(action->text().toStdString() + ">");
        else
            items.push_back(action->text().toStdString());
    }
    return items;
}

// Closes the modal window that comes up, after checking it is `expected`.
void CloseWhenModal(TForm* expected)
{
    WhenModal([expected](QWidget* modal) {
        EXPECT_EQ(modal, expected) << modal->objectName().toStdString();
        // Closing the window ends its modal display, so the triggering call returns to the test.
        modal->close();
    });
}

} // namespace

TEST_F(MainWindowTest, ToolBarHoldsItsItemsInOrderWithTheirHintsAndPictures)
{
    struct Item {
        const char* name;
        // picture -1 marks an item with no picture to check.
        const char* hint;   // nullptr: a divider or separator
        int picture;
    };
    const Item expected[] = {
        {"ToolButton22", "Open QVK saved file", 0}, {"ToolButton1", "Open PCX cockpit picture", 28},
        {"ToolButton2", "Save as KVZ file", 1},     {"ToolButton4", nullptr, -1},
        {"ToolButton5", "Configuration", 3},        {"ToolButton8", nullptr, -1},
        {"ToolButton9", "Edit selected item", 6},   {"ToolButton13", "Cockpit settings", 22},
        {"ToolButton14", "Components preview", 23}, {"ToolButton15", nullptr, -1},
        {"ToolButton23", "", 26},                   {"ToolButton24", "", 27},
        {"ToolButton29", nullptr, -1},              {"ToolButton25", "View LCD", 19},
        {"ToolButton27", "View LED", 20},           {"ToolButton28", "View MOD", 25},
        {"ToolButton26", nullptr, -1},              {"ToolButton16", "Import from GP2", 12},
        {"ToolButton17", "Export to GP2", 13},      {"ToolButton12", "Restore originals values", 9},
        {"ToolButton18", nullptr, -1},              {"ToolButton19", "About", 14},
        {"ToolButton3", "Help", 21},                {"ToolButton20", "Quit", 15},
        {"ToolButton11", nullptr, -1},              {"CheckBox1", nullptr, -1},
    };
    std::vector<QWidget*> items;
    for (QAction* action : main->ToolBar1->actions())
        if (QWidget* widget = main->ToolBar1->widgetForAction(action)) items.push_back(widget);
    // Sorting by x gives the order the user sees from left to right, which need not be the order
    // of the tool bar's actions.
    std::sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // Asserted, since the loop below indexes expected with the same index as items.
    ASSERT_EQ(items.size(), std::size(expected));

    // 29 pictures, indices 0 to 28; ToolButton1 uses the last one, 28.
    EXPECT_EQ(main->ImageList1.size(), 29);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(items[i]->objectName().toStdString(), e.name);
        if (auto* button = qobject_cast<QToolButton*>(items[i])) {
            // Every tool button must have a hint in the table; a null hint there would mean the
            // widget was expected to be a divider.
            ASSERT_TRUE(e.hint);
            EXPECT_EQ(button->toolTip().toStdString(), e.hint);
            EXPECT_EQ(button->icon().cacheKey(), main->ImageList1[e.picture].cacheKey());
            EXPECT_EQ(button->width(), 23);
            EXPECT_TRUE(button->isEnabled());
            // Exactly the buttons with pictures 19, 20 and 25 (View LCD, View LED and View MOD)
            // are checkable and start checked.
            EXPECT_EQ(button->isCheckable() && button->isChecked(),
                      e.picture == 19 || e.picture == 20 || e.picture == 25);
        } else {
            // The last item, the check box, must be at least 79 wide; every other item that is not
            // a button is an 8 pixel divider.
            if (i + 1 == items.size())
                EXPECT_GE(items[i]->width(), 79);
            else
                EXPECT_EQ(items[i]->width(), 8);
        }
    }
    for (const QIcon& icon : main->ImageList1) EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(main->CheckBox1->text().toStdString(), "Grided mask");
    EXPECT_FALSE(main->CheckBox1->isChecked());
    EXPECT_EQ(main->ToolBar1->height(), 28);
}

TEST_F(MainWindowTest, MenuHoldsEveryItemInOrder)
{
    std::vector<std::string> menus;
    for (const QAction* action : main->MainMenu1->actions()) menus.push_back(action->text().toStdString());
    // Top-level titles include their & accelerator marks.
    EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Command", "&View", "&Options", "&Help"}));

    EXPECT_EQ(MenuLayout(main->File1),
              (std::vector<std::string>{"Load KVZ...", "Save as KVZ...", "Create self extractible patch", "-",
                                        "Open PCX cockpit>", "-", "Import from GP2", "Export to GP2", "-",
                                        "Quit"}));
    EXPECT_EQ(MenuLayout(main->OpenPCXcockpit1),
              (std::vector<std::string>{"Open ...", "-", "Current SVGA PCX cockpit"}));
    EXPECT_EQ(MenuLayout(main->Command1),
              (std::vector<std::string>{"Cockpits settings", "-", "Navigator", "Display selector",
                                        "Components viewer", "-", "Restore originals values", "Play GP2"}));
    EXPECT_EQ(MenuLayout(main->View1),
              (std::vector<std::string>{"Modeler info", "LEDS info", "LCD info", "-", "KVZ file info"}));
    EXPECT_EQ(MenuLayout(main->Options1), (std::vector<std::string>{"Configuration"}));
    EXPECT_EQ(MenuLayout(main->Help1), (std::vector<std::string>{"Help", "-", "About"}));
    // The Load KVZ menu item shares picture 0 with ToolButton22, and Play GP2 uses picture 18.
    EXPECT_EQ(main->LoadZMV1->icon().cacheKey(), main->ImageList1[0].cacheKey());
    EXPECT_EQ(main->PlayGP21->icon().cacheKey(), main->ImageList1[18].cacheKey());
}

TEST_F(MainWindowTest, StatusBarHasItsTenPanels)
{
    const std::pair<const char*, int> expected[] = {
        {"GP2 Path :", 60}, {"", 150}, {"X pos :", 50}, {"", 50}, {"Y pos :", 50},
        {"", 50},           {"Style :", 50}, {"", 75}, {"100", 50}, {"Marlinde 1.0", 50},
    };
    ASSERT_EQ(main->StatusBar1->PanelCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(main->StatusBar1->Panel(i)->Text(), expected[i].first);
        // Each design text shows whole inside its panel's frame and margins:
        // a panel is wider than its design width only where its text needs it.
        const TStatusPanel* panel = main->StatusBar1->Panel(i);
        // A design text needs its advance plus 5 pixels, and an empty text needs none. For
        // example, an advance of 70 in a panel designed at 60 gives a width of 75.
        const int textWidth =
            *expected[i].first ? panel->fontMetrics().horizontalAdvance(QString::fromUtf8(expected[i].first)) + 5 : 0;
        EXPECT_LE(textWidth, panel->width());
        // The first nine panels must be exactly as wide as the larger of design width and text
        // need; the tenth only has to reach its design width.
        if (i < 9)
            EXPECT_EQ(panel->width(), std::max(expected[i].second, textWidth));
        else   // the last panel takes the rest of the bar
            EXPECT_GE(panel->width(), expected[i].second);
    }
    // The named panels the program writes to are panels 1, 3, 5, 7 and 8 of the bar.
    EXPECT_EQ(main->PathPanel, main->StatusBar1->Panel(1));
    EXPECT_EQ(main->XPosPanel, main->StatusBar1->Panel(3));
    EXPECT_EQ(main->YPosPanel, main->StatusBar1->Panel(5));
    EXPECT_EQ(main->StylePanel, main->StatusBar1->Panel(7));
    EXPECT_EQ(main->ZoomPercent, main->StatusBar1->Panel(8));
}

TEST_F(MainWindowTest, CommandsThatShowAWindowModallyDoSoFromButtonAndMenuAlike)
{
    struct Command {
        QToolButton* button;
        QAction* item;
        TForm* window;
    };
    // A null button means the command is reached only from its menu item.
    const Command commands[] = {
        {main->ToolButton14, main->Cockpitsmanager1, previewcpn},
        {main->ToolButton17, main->ExporttoGP21, fexport},
        {main->ToolButton19, main->About1, aboutfrm},
        {nullptr, main->Displayselector1, display},
        {nullptr, main->Modelerinfo1, modelerfrm},
        {nullptr, main->LEDSinfo1, ledfrm},
        {nullptr, main->LCDinfo1, lcdfrm},
        {nullptr, main->ZMVinfo1, kvzinfo},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.window->objectName().toStdString());
        if (command.button) {
            // The closer is armed before each path, because WhenModal handles one modal window per
            // arming.
            CloseWhenModal(command.window);
            QTest::mouseClick(command.button, Qt::LeftButton);
            EXPECT_FALSE(command.window->isVisible());
        }
        CloseWhenModal(command.window);
        command.item->trigger();
        EXPECT_FALSE(command.window->isVisible());
    }
}

TEST_F(MainWindowTest, ConfigurationAndNavigatorAreShownWithoutWaiting)
{
    // These windows are shown without a modal loop, so they are already visible when the click or
    // trigger returns.
    QTest::mouseClick(main->ToolButton5, Qt::LeftButton);
    EXPECT_TRUE(config->isVisible());
    config->close();
    main->Configuration1->trigger();
    EXPECT_TRUE(config->isVisible());

    // The navigator is closed first so that the visibility check proves the click opened it again.
    nav->close();
    QTest::mouseClick(main->ToolButton9, Qt::LeftButton);
    EXPECT_TRUE(nav->isVisible());
    nav->close();
    main->Editinfo1->trigger();
    EXPECT_TRUE(nav->isVisible());
    // No modal window is left open after either command.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainWindowTest, ButtonAndMenuItemOfOneCommandShareTheirHandler)
{
    const std::pair<QToolButton*, QAction*> pairs[] = {
        {main->ToolButton22, main->LoadZMV1},   {main->ToolButton1, main->Open1},
        {main->ToolButton2, main->SaveasZMV1},  {main->ToolButton5, main->Configuration1},
        {main->ToolButton9, main->Editinfo1},   {main->ToolButton14, main->Cockpitsmanager1},
        {main->ToolButton16, main->LoadfromGP21}, {main->ToolButton17, main->ExporttoGP21},
        {main->ToolButton19, main->About1},     {main->ToolButton20, main->Quit1},
    };
    for (const auto& [button, item] : pairs) {
        SCOPED_TRACE(button->objectName().toStdString());
        // Each button and menu item of a pair has a click handler; the check looks at each control
        // on its own.
        EXPECT_TRUE(HasClickHandler(button));
        EXPECT_TRUE(HasClickHandler(item));
    }
    // Buttons with a handler but no menu item in the pairs above.
    for (QToolButton* button : {main->ToolButton23, main->ToolButton24, main->ToolButton25,
                                main->ToolButton27, main->ToolButton28})
        EXPECT_TRUE(HasClickHandler(button));
    // Menu items with a handler but no tool button.
    for (QAction* item : {main->Createselfextractiblepatch1, main->CurrentSVGAPCXcockpit1})
        EXPECT_TRUE(HasClickHandler(item));
}

TEST_F(MainWindowTest, CommandsWithoutAHandlerDoNothing)
{
    for (QToolButton* button : {main->ToolButton13, main->ToolButton12, main->ToolButton3}) {
        EXPECT_FALSE(HasClickHandler(button));
        // Clicked anyway to show that a control without a handler opens no window and shows no
        // message.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    for (QAction* item : {main->Cockpitssettinhs1, main->Restoreoriginalsvalues1, main->Help2, main->PlayGP21}) {
        EXPECT_FALSE(HasClickHandler(item));
        item->trigger();
    }
    // Queued events are processed first so that any delayed reaction would happen before the
    // checks.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(MainWindowTest, CreateSelfExtractiblePatchOnlySaysItIsNotAvailable)
{
    dialogs.ExpectMessage("Available in next release");
    main->Createselfextractiblepatch1->trigger();
    ASSERT_EQ(dialogs.History().size(), 1u);
    // The message carries the program's name as its caption and has no icon.
    EXPECT_EQ(dialogs.History()[0].caption, "Marlinde");
    EXPECT_EQ(dialogs.History()[0].icon, MessageIcon::None);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, QuitAnsweredNoChangesNothing)
{
    // One No answer for each path, the button and the menu item.
    dialogs.ExpectQuestion("Do you really want to quit ?", false)
        .ExpectQuestion("Do you really want to quit ?", false);
    QTest::mouseClick(main->ToolButton20, Qt::LeftButton);
    main->Quit1->trigger();
    EXPECT_TRUE(main->isVisible());
    ASSERT_EQ(dialogs.History().size(), 2u);
    // The question is shown as a warning owned by the main window.
    EXPECT_EQ(dialogs.History()[0].caption, "WARNING");
    EXPECT_EQ(dialogs.History()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.History()[0].owner, main);
}

TEST_F(MainWindowTest, QuitAnsweredYesClosesTheMainWindowWhichEndsTheProgram)
{
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        // Shown again because the previous pass of the loop closed it.
        main->show();
        dialogs.ExpectQuestion("Do you really want to quit ?", true);
        // Passes when closing the main window after a Yes answer ends the program's event loop.
        EXPECT_TRUE(RunsUntilTheProgramEnds([fromMenu] {
            if (fromMenu)
                main->Quit1->trigger();
            else
                QTest::mouseClick(main->ToolButton20, Qt::LeftButton);
        }));
        EXPECT_FALSE(main->isVisible());
    }
}

TEST_F(MainWindowTest, MenuItemsStayUsableWhileTheDataCommandButtonsAreDisabled)
{
    const auto buttons = main->DataCommandButtons();
    // The eleven data-command buttons, in tool bar order.
    EXPECT_EQ(buttons, (std::array<QToolButton*, 11>{main->ToolButton2, main->ToolButton9, main->ToolButton13,
                                                     main->ToolButton14, main->ToolButton23, main->ToolButton24,
                                                     main->ToolButton25, main->ToolButton27, main->ToolButton28,
                                                     main->ToolButton17, main->ToolButton12}));
    for (QToolButton* button : buttons) button->setEnabled(false);

    // The navigator is closed first so its visibility shows that the menu item opened it although
    // ToolButton9 is disabled.
    nav->close();
    main->Editinfo1->trigger();
    EXPECT_TRUE(nav->isVisible());
    CloseWhenModal(previewcpn);
    main->Cockpitsmanager1->trigger();
    CloseWhenModal(fexport);
    main->ExporttoGP21->trigger();
    // Disabling the buttons leaves the menu items of the same commands enabled.
    for (QAction* item : {main->SaveasZMV1, main->Editinfo1, main->Cockpitsmanager1, main->ExporttoGP21})
        EXPECT_TRUE(item->isEnabled());
}

TEST_F(MainWindowTest, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    // Gives ToolButton13, which has no handler of its own, one that throws, to reach the program's
    // exception display.
    OnClick(main->ToolButton13, [] { throw EConvertError("'12a' is not a valid integer value"); });
    // Messages are expected in order; the second one proves a later command still runs after the
    // exception.
    dialogs.ExpectMessage("'12a' is not a valid integer value")
        .ExpectMessage("Available in next release");

    QTest::mouseClick(main->ToolButton13, Qt::LeftButton);
    main->Createselfextractiblepatch1->trigger();

    EXPECT_TRUE(main->isVisible());
    // An exception is shown with the stop icon, unlike the plain message of the unavailable
    // command.
    EXPECT_EQ(dialogs.History()[0].icon, MessageIcon::Stop);
}
