// The import: "Import from GP2" has the engine copy the game's tables into
// the exchange files and refills the three item tables from them, places
// the markers and enables the data commands. Driven through the main
// window's command on synthetic gp2.exe files.
#include "GuiTest.h"
#include "GameLinkSupport.h"

#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TShape.h"
#include "windows/ItemTables.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Timport.h"
#include "windows/Tmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

class ImportTest : public WindowsTest {
protected:
    // Builds a synthetic game of the given edition in the test directory's GP2 folder and types
    // its directory into the configuration edit, so the next import reads that gp2.exe. The
    // returned game keeps the byte image that the later checks compare the tables and markers
    // with.
    SyntheticGame UseGame(int edition)
    {
        SyntheticGame game = MakeGame(dir.Path("GP2"), edition);
        config->dir->SetText(game.directory);
        return game;
    }

    // Switches off every tool button of the main tool bar, so that afterwards EnabledToolButtons
    // lists only the buttons that the command under test turned on.
    static void DisableEveryToolButton()
    {
        for (QToolButton* button : main->ToolBar1->findChildren<QToolButton*>()) button->setEnabled(false);
    }

    // Gives the object names of the enabled tool buttons, sorted so that the result does not
    // depend on the order in which findChildren returns them.
    static std::vector<std::string> EnabledToolButtons()
    {
        std::vector<std::string> names;
        for (QToolButton* button : main->ToolBar1->findChildren<QToolButton*>())
            if (button->isEnabled()) names.push_back(button->objectName().toStdString());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Sorts its own copy of an expected name list, so a brace list written in any order can be
    // compared with the sorted output of EnabledToolButtons.
    static std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(ImportTest, TheDialogHoldsItsDesignedBoxesAllButMiscInfoTicked)
{
    EXPECT_EQ(import->GroupBox1->title().toStdString(), "Select items style to be imported :");
    EXPECT_EQ(import->GroupBox1->size(), QSize(185, 121));
    // The group box must be at least as wide as its layout needs, or a caption inside it would be
    // clipped.
    EXPECT_LE(import->GroupBox1->minimumSizeHint().width(), import->GroupBox1->width());
    const std::vector<std::pair<QCheckBox*, std::pair<const char*, bool>>> boxes = {
        {import->lcd, {"LCD screen data and text", true}},
        {import->positions, {"LEDS / GAUGES positions", true}},
        {import->modeler, {"LEDS/GAUGES sizes (modeler)", true}},
        {import->CheckBox4, {"Misc. info", false}},
    };
    // Starting at -1 lets the first box pass at any y of 0 or more; after that each box must stand
    // lower than the one before it, which fixes the top-to-bottom order as listed.
    int previousTop = -1;
    for (const auto& [box, design] : boxes) {
        SCOPED_TRACE(design.first);
        EXPECT_EQ(box->text().toStdString(), design.first);
        EXPECT_EQ(box->isChecked(), design.second);
        EXPECT_EQ(box->parentWidget(), import->GroupBox1);
        // The whole caption is seen in the design size.
        EXPECT_LE(box->sizeHint().width(), box->width());
        EXPECT_GT(box->y(), previousTop);
        previousTop = box->y();
    }
    EXPECT_EQ(import->Button1->text().toStdString(), "Import");
    EXPECT_TRUE(import->Button1->isDefault());
    EXPECT_EQ(import->Button2->text().toStdString(), "Cancel");
    // Import stands to the right of the group box, and Cancel stands below Import.
    EXPECT_GT(import->Button1->x(), import->GroupBox1->geometry().right());
    EXPECT_GT(import->Button2->y(), import->Button1->y());
}

TEST_F(ImportTest, EveryEditionFillsTheTablesPlacesTheMarkersAndEnablesTheDataCommands)
{
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        SCOPED_TRACE(edition);
        const SyntheticGame game = UseGame(edition);
        // A copy of the exe's bytes from before the import; the last check requires the import to
        // leave gp2.exe exactly as it was.
        const std::vector<std::uint8_t> before = game.image.bytes;
        DisableEveryToolButton();
        // The LCD marker's position from before the import; it must be the same afterwards.
        const QPoint lcdMarker = editor->lcdshp->pos();

        // Twice: the second import replaces the rows of the first.
        QTest::mouseClick(main->ToolButton16, Qt::LeftButton);
        main->LoadfromGP21->trigger();

        // The LCD texts come from the edition's own places: ImportLcd got
        // the edition's index.
        EXPECT_TRUE(TablesHoldTheGame(game.image));
        EXPECT_TRUE(MarkersStandAtTheGamePositions(game.image));
        EXPECT_EQ(editor->lcdshp->pos(), lcdMarker);
        // Twelve names: the eleven data-command buttons plus ToolButton22. Any other button that
        // the import enabled would make this check fail.
        EXPECT_EQ(EnabledToolButtons(),
                  Sorted({"ToolButton22", "ToolButton2", "ToolButton9", "ToolButton13", "ToolButton14",
                          "ToolButton23", "ToolButton24", "ToolButton25", "ToolButton27", "ToolButton28",
                          "ToolButton17", "ToolButton12"}));
        EXPECT_FALSE(import->isVisible());
        EXPECT_TRUE(FileHolds(game.exe, before));
    }
}

TEST_F(ImportTest, TheMarkersTakeTheValuesOfTheirRowsTheModelerXBeingVertical)
{
    SyntheticGame game = UseGame(0);
    // Modeler row 2 ("Sugested gear gauge", marker mgearh): X=100, Y=200,
    // H=30, W=40; LED row 0 ("Help LED1", marker help1): X=10, Y=20.
    const auto& m = game.image.modeler[2];
    // Each Put16 writes one 16-bit value at a field's offset in the image, and Rewrite then writes
    // the whole image to gp2.exe, so the import reads these chosen values.
    Put16(game.image, m.x.offset, 100);
    Put16(game.image, m.y.offset, 200);
    Put16(game.image, m.h.offset, 30);
    Put16(game.image, m.w.offset, 40);
    Put16(game.image, game.image.leds[0].x.offset, 10);
    Put16(game.image, game.image.leds[0].y.offset, 20);
    game.Rewrite();

    // Runs the command from code. Used here, unlike a mouse click, because a failure would reach
    // the test instead of the exception display.
    ClickFromCode(main->ToolButton16);

    EXPECT_EQ(TableRow(ItemStyle::Modeler, 2), (std::vector<std::string>{"100", "200", "30", "40"}));
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).Caption(2), "Sugested gear gauge");
    // Traced: X=100, Y=200, H=30, W=40 give QRect(200, 100, 40, 30). The marker's left edge takes
    // Y, its top takes X, its width takes W and its height takes H.
    EXPECT_EQ(editor->mgearh->geometry(), QRect(200, 100, 40, 30));
    EXPECT_EQ(TableRow(ItemStyle::Led, 0), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(ItemTable(ItemStyle::Led).Caption(0), "Help LED1");
    // LED values are used unswapped: X=10 and Y=20 put the marker at (10, 20).
    EXPECT_EQ(editor->help1->pos(), QPoint(10, 20));
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).Caption(12), "SELECT");
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).Caption(77), "LAPS TO GO");
}

TEST_F(ImportTest, AGp2ExeThatCannotBeOpenedChangesNothingAndTheFailureReachesTheCaller)
{
    // The game exists but the configuration is never pointed at it, so each case below names a
    // gp2.exe that cannot be opened.
    const SyntheticGame game = MakeGame(dir.Path("GP2"), 0);
    struct Case {
        const char* what;
        std::string directory;
    };
    const Case cases[] = {
        {"no gp2.exe in the directory", dir.Path("Empty") + "/"},
        {"no final separator", dir.Path("GP2")},   // names .../GP2gp2.exe
        {"no directory configured", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->dir->SetText(c.directory);
        // Every table is first filled with "7" so that any row the failed import rewrote or
        // cleared would show up.
        for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) FillTable(style, "7");
        DisableEveryToolButton();
        const QRect marker = editor->mgear->geometry();

        // ClickFromCode lets the EInOutError reach the caller. The checks after it prove that the
        // tables, the marker, the buttons and the exchange file are untouched.
        EXPECT_THROW(ClickFromCode(main->ToolButton16), EInOutError);

        for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd})
            EXPECT_EQ(TableRow(style, 1)[0], "7");
        EXPECT_EQ(editor->mgear->geometry(), marker);
        EXPECT_TRUE(EnabledToolButtons().empty());
        EXPECT_FALSE(FileExistsInWindowsDirectory("Mod.ini"));
    }

    // Chosen by the user, the failure is shown by the exception display.
    config->dir->SetText(dir.Path("Empty") + "/");
    dialogs.ExpectMessage("Cannot open for reading and writing \"" + dir.Path("Empty") + "/gp2.exe\": No such file or directory");
    // The button is enabled again because DisableEveryToolButton switched it off, and a click on a
    // disabled button runs nothing.
    main->ToolButton16->setEnabled(true);
    QTest::mouseClick(main->ToolButton16, Qt::LeftButton);
    // No expected message is left pending, so the message text was shown exactly as expected.
    EXPECT_EQ(dialogs.Pending(), 0u);
}

TEST_F(ImportTest, AGp2ExeOfNoKnownSizeGivesModelerAndLedValuesLeavesTheLcdTableAndSaysSo)
{
    SyntheticGame game = UseGame(1);
    // The extra byte makes the file length match no edition, so the import cannot look the LCD
    // text place up by size.
    game.image.bytes.push_back(0);   // one byte more than the Dutch edition
    game.Rewrite();
    FillTable(ItemStyle::Lcd, "7");
    DisableEveryToolButton();

    dialogs.ExpectMessage("\"" + game.exe + "\" is 5705386 bytes long, the size of no known GP2 edition, so the "
                          "place of its LCD texts is unknown: the LCD screen data and texts were not imported.");
    ClickFromCode(main->ToolButton16);

    EXPECT_EQ(dialogs.Pending(), 0u);
    // Rows 0 and 21 are the first and last of the 22 modeler rows, and rows 0 and 28 are the first
    // and last of the 29 LED rows.
    for (int row : {0, 21}) EXPECT_EQ(TableRow(ItemStyle::Modeler, row), GameRow(game.image, ItemStyle::Modeler, row));
    for (int row : {0, 28}) EXPECT_EQ(TableRow(ItemStyle::Led, row), GameRow(game.image, ItemStyle::Led, row));
    // The LCD table keeps all its rows and its earlier "7" values; the import neither cleared it
    // nor refilled it.
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).RowCount(), kLcdItemCount);
    EXPECT_EQ(TableRow(ItemStyle::Lcd, 77), (std::vector<std::string>(4, "7")));
    EXPECT_FALSE(FileExistsInWindowsDirectory("Lcd.ini"));
    // The LCD view button is not enabled by an import that brought no LCD values.
    EXPECT_FALSE(main->ToolButton25->isEnabled());
    EXPECT_TRUE(main->ToolButton27->isEnabled());
    EXPECT_TRUE(main->ToolButton28->isEnabled());
}
