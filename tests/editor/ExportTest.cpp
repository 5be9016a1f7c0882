// The export: "Export to GP2" shows the export options; "Export" writes the
// exchange file of each ticked kind from its table and has the engine
// patch gp2.exe from it. Driven as a user does, on synthetic gp2.exe files
// first imported through "Import from GP2".
#include "GuiTest.h"
#include "GameLinkSupport.h"

#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/IniFile.h"
#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "windows/ItemTables.h"
#include "windows/Tconfig.h"
#include "windows/Tfexport.h"
#include "windows/Tmain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

using namespace Marlinde;

namespace {

// The exact text shown when an export succeeds; the no-known-size tests append a note to it.
const char* const kSuccess = "Values exported to GP2.EXE succefull";

// Drives import and export through the main window and the export dialog, and keeps the exchange
// files as the last import left them so a test can tell which ones an export rewrote.
class ExportTest : public WindowsTest {
protected:
    // Imports the edition's gp2.exe and keeps what the exchange files hold
    // after the import.
    SyntheticGame ImportGame(int edition)
    {
        // A synthetic gp2.exe of the given edition, in the GP2 folder under the test directory.
        SyntheticGame game = MakeGame(dir.Path("GP2"), edition);
        // The import and export read gp2.exe from the folder set in the config window.
        config->dir->SetText(game.directory);
        ClickFromCode(main->ToolButton16);
        // This snapshot is what RewrittenExchangeFiles compares with; each ImportGame call
        // replaces it.
        for (const char* name : {"Mod.ini", "Led.ini", "Lcd.ini"}) imported[name] = ExchangeFile(name);
        return game;
    }

    static std::string ExchangeFile(const std::string& name)
    {
        const std::string path = ResolvePath(WindowsDirectory() + "/" + name);
        return FileExists(path) ? TestDirectory::ReadFile(path) : "<none>";
    }

    // The exchange files that differ from what the import left.
    std::vector<std::string> RewrittenExchangeFiles() const
    {
        std::vector<std::string> names;
        // std::map gives the names sorted, so the result is always "Lcd.ini", "Led.ini", "Mod.ini"
        // in that order, whichever of them are present.
        for (const auto& [name, text] : imported)
            if (ExchangeFile(name) != text) names.push_back(name);
        return names;
    }

    // A real click toggles the box, so callers tick only boxes that are not yet ticked.
    static void Tick(QCheckBox* box)
    {
        // On the box's square.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // "Export to GP2" as the user chooses it: the boxes not yet ticked of
    // `ticks` are ticked and "Export" is clicked. Returns whether the
    // dialog was still open afterwards; an open dialog is then cancelled.
    bool Export(std::vector<QCheckBox*> ticks)
    {
        bool stillOpen = false;
        // The callback is registered before the click that opens the dialog, so it is ready to act
        // once the modal dialog is up.
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal, fexport);
            // A click on a box already ticked would untick it, so those are left alone.
            for (QCheckBox* box : ticks)
                if (!box->isChecked()) Tick(box);
            QTest::mouseClick(fexport->Button1, Qt::LeftButton);
            // A successful export closes the dialog; a refused one leaves it open.
            stillOpen = fexport->isVisible();
            // Cancel closes the dialog, so the next step never meets a modal window left open.
            if (stillOpen) QTest::mouseClick(fexport->Button2, Qt::LeftButton);
        });
        QTest::mouseClick(main->ToolButton17, Qt::LeftButton);
        return stillOpen;
    }

    static std::vector<QCheckBox*> AllKinds() { return {fexport->modeler, fexport->positions, fexport->lcd}; }

    // Writes cells from column 0 along the row of that kind's table.
    static void SetRow(ItemStyle style, int row, const std::vector<std::string>& cells)
    {
        ItemTable table(style);
        for (std::size_t cell = 0; cell < cells.size(); ++cell) table.SetCell(row, static_cast<int>(cell), cells[cell]);
    }

    // One edit in each table and the bytes it gives in gp2.exe.
    struct Edit {
        ItemStyle style;
        int row;
        std::vector<std::string> cells;
    };
    // Modeler row 2 takes four 16-bit values, LED row 0 two, and LCD row 12 four 8-bit values; the
    // Lcd.ini checks below show row 12 lands on TEXT0.
    static std::vector<Edit> OneEditPerKind()
    {
        return {{ItemStyle::Modeler, 2, {"100", "200", "30", "40"}},
                {ItemStyle::Led, 0, {"300", "200"}},
                {ItemStyle::Lcd, 12, {"1", "2", "3", "4"}}};
    }
    static void Apply(const Edit& edit) { SetRow(edit.style, edit.row, edit.cells); }
    // Applies the same edit to the expected image, so FileHolds can compare gp2.exe with bytes
    // that already include it.
    static void Patch(fixtures::Gp2Image& image, const Edit& edit)
    {
        // std::stoi throws on text with no leading number, so Patch is only given plain numbers;
        // see the normalising before the Patch call further down.
        auto value = [&](int cell) { return static_cast<unsigned>(std::stoi(edit.cells[static_cast<std::size_t>(cell)])); };
        const auto row = static_cast<std::size_t>(edit.row);
        switch (edit.style) {
        case ItemStyle::Modeler: {
            const auto& m = image.modeler[row];
            Put16(image, m.x.offset, value(0));
            Put16(image, m.y.offset, value(1));
            Put16(image, m.h.offset, value(2));
            Put16(image, m.w.offset, value(3));
            return;
        }
        case ItemStyle::Led:
            Put16(image, image.leds[row].x.offset, value(0));
            Put16(image, image.leds[row].y.offset, value(1));
            return;
        // LCD rows leave the switch and are patched below as four single bytes.
        case ItemStyle::Lcd: break;
        }
        // Rows below kLcdDataFieldCount are data fields; the rest are texts counted from 0, so row
        // 77 is lcdTexts[77 - kLcdDataFieldCount].
        const fixtures::Gp2LcdPosition& p = edit.row < kLcdDataFieldCount
                                                ? image.lcdFields[row]
                                                : image.lcdTexts[row - kLcdDataFieldCount].position;
        Put8(image, p.x.offset, value(0));
        Put8(image, p.y.offset, value(1));
        Put8(image, p.xPrime.offset, value(2));
        Put8(image, p.yPrime.offset, value(3));
    }

    // Exchange file name to its text after the last import.
    std::map<std::string, std::string> imported;
};

} // namespace

// Checks the fresh dialog: captions, no box ticked, and the whole caption of each box visible at
// design size.
TEST_F(ExportTest, TheDialogStartsWithNoBoxTicked)
{
    EXPECT_EQ(fexport->GroupBox1->title().toStdString(), "Select items style to be exported :");
    EXPECT_EQ(fexport->GroupBox1->size(), QSize(185, 121));
    EXPECT_LE(fexport->GroupBox1->minimumSizeHint().width(), fexport->GroupBox1->width());
    const std::vector<std::pair<QCheckBox*, const char*>> boxes = {
        {fexport->lcd, "LCD screen data and text"},
        {fexport->positions, "LEDS / GAUGES positions"},
        {fexport->modeler, "LEDS/GAUGES sizes (modeler)"},
        {fexport->CheckBox4, "Misc. info"},
    };
    int previousTop = -1;
    // Boxes listed top to bottom: each must lie below the previous one, so the order is LCD,
    // positions, modeler, Misc. info.
    for (const auto& [box, caption] : boxes) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(box->text().toStdString(), caption);
        EXPECT_FALSE(box->isChecked());
        // The whole caption is seen in the design size.
        EXPECT_LE(box->sizeHint().width(), box->width());
        EXPECT_GT(box->y(), previousTop);
        previousTop = box->y();
    }
    EXPECT_EQ(fexport->Button1->text().toStdString(), "Export");
    // As the default button, Export is what Enter presses.
    EXPECT_TRUE(fexport->Button1->isDefault());
    EXPECT_EQ(fexport->Button2->text().toStdString(), "Cancel");
}

// An unedited import followed by an export of every kind must leave gp2.exe exactly as it was, for
// every edition from 0 to Gp2Editions - 1.
TEST_F(ExportTest, ImportThenExportOfEveryKindLeavesGp2ExeByteForByteInEveryEdition)
{
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        SCOPED_TRACE(edition);
        const SyntheticGame game = ImportGame(edition);
        // The message is queued before the export; Pending() of 0 afterwards shows it was shown.
        dialogs.ExpectMessage(kSuccess);

        EXPECT_FALSE(Export(AllKinds()));

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
    }
}

TEST_F(ExportTest, EditedValuesReachExactlyTheirBytesThroughTheExchangeFiles)
{
    // French: the LCD texts lie where index 2 puts them.
    SyntheticGame game = ImportGame(2);
    std::vector<Edit> edits = OneEditPerKind();
    // Row 11 is the last data field, written as LED11; row 77 is text 65.
    edits.push_back({ItemStyle::Lcd, 11, {"250", "251", "252", "253"}});
    edits.push_back({ItemStyle::Lcd, 77, {"5", "6", "7", "8"}});
    for (const Edit& edit : edits) {
        Apply(edit);
        Patch(game.image, edit);
    }
    dialogs.ExpectMessage(kSuccess);

    EXPECT_FALSE(Export(AllKinds()));

    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
    // The first modeler value, the vertical one, travels as "X"; LCD text n
    // is row n + 12; row 11 is written to LED11 only.
    TIniFile mod("Mod.ini");
    // Modeler row 2 is section LED2, with its four cells under X, Y, H and W in that order.
    EXPECT_EQ((std::vector<std::string>{mod.ReadString("LED2", "X", ""), mod.ReadString("LED2", "Y", ""),
                                        mod.ReadString("LED2", "H", ""), mod.ReadString("LED2", "W", "")}),
              (std::vector<std::string>{"100", "200", "30", "40"}));
    TIniFile lcd("LCD.ini");
    EXPECT_EQ(lcd.ReadString("TEXT0", "Y'", ""), "4");
    EXPECT_EQ(lcd.ReadString("TEXT65", "X", ""), "5");
    EXPECT_EQ(lcd.ReadString("LED11", "X", ""), "250");
    // Row 77 gives TEXT65, and no TEXT66 section is written.
    EXPECT_FALSE(lcd.SectionExists("TEXT66"));
}

// Each case unticks everything, imports edition 4 afresh, applies all three edits but expects only
// the ticked kind in gp2.exe, and only its exchange file rewritten; with nothing ticked the export
// still reports success and changes nothing.
TEST_F(ExportTest, OnlyTheTickedKindsAreWrittenAndExported)
{
    struct Case {
        const char* what;
        std::vector<QCheckBox*> ticks;
        std::vector<ItemStyle> exported;
        std::vector<std::string> rewritten;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {}},
        {"modeler", {fexport->modeler}, {ItemStyle::Modeler}, {"Mod.ini"}},
        {"LEDs and gauges", {fexport->positions}, {ItemStyle::Led}, {"Led.ini"}},
        {"LCD", {fexport->lcd}, {ItemStyle::Lcd}, {"Lcd.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ticks stay from one opening of the dialog to the next, so they are cleared here before
        // Export ticks the case's boxes.
        for (QCheckBox* box : AllKinds()) box->setChecked(false);
        SyntheticGame game = ImportGame(4);
        for (const Edit& edit : OneEditPerKind()) {
            Apply(edit);
            if (std::find(c.exported.begin(), c.exported.end(), edit.style) != c.exported.end())
                Patch(game.image, edit);
        }
        dialogs.ExpectMessage(kSuccess);

        EXPECT_FALSE(Export(c.ticks));

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
        EXPECT_EQ(RewrittenExchangeFiles(), c.rewritten);
    }
}

TEST_F(ExportTest, ACellThatIsNoIntegerAsTheEngineReadsItStopsTheExportBeforeGp2ExeIsTouched)
{
    struct Case {
        ItemStyle style;
        int row;
        int cell;
        const char* text;
        const char* file;      // the exchange file that gets it
        const char* line;      // as it stands there
    };
    // Letters, an empty cell and a number with letters after it, one case in each kind.
    const Case cases[] = {
        {ItemStyle::Led, 28, 1, "abc", "Led.ini", "Y=abc"},
        {ItemStyle::Modeler, 0, 3, "", "Mod.ini", "W="},
        {ItemStyle::Lcd, 77, 3, "12abc", "Lcd.ini", "Y'=12abc"},
    };
    const SyntheticGame game = ImportGame(0);
    // Edits in every kind, which a partial export would show.
    for (const Edit& edit : OneEditPerKind()) Apply(edit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cell is restored after its case, so each later case has only its own bad cell.
        const std::string before = ItemTable(c.style).Cell(c.row, c.cell);
        ItemTable(c.style).SetCell(c.row, c.cell, c.text);
        // The exact refusal text: the bad cell in quotes, then the note that gp2.exe was left as
        // it was.
        dialogs.ExpectMessage("'" + std::string(c.text) +
                              "' is not a valid integer value\n\nNothing was exported: GP2.EXE was left as it was.");

        // The refused export leaves the dialog open.
        EXPECT_TRUE(Export(AllKinds()));

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
        // The cell reached the engine as it stands.
        EXPECT_NE(ExchangeFile(c.file).find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos);
        // The refusal keeps every tick.
        for (QCheckBox* box : AllKinds()) EXPECT_TRUE(box->isChecked());
        ItemTable(c.style).SetCell(c.row, c.cell, before);
    }
}

TEST_F(ExportTest, ACellTheEngineReadsAsAnIntegerIsExportedAsItStands)
{
    // The exchange file's reading trims a value and takes off one pair of
    // quotes, as the engine's export reads it.
    SyntheticGame game = ImportGame(0);
    const Edit edits[] = {
        {ItemStyle::Led, 3, {"7 ", "8"}},
        {ItemStyle::Modeler, 2, {"\t7", "8", "9", "10"}},
        {ItemStyle::Lcd, 5, {"\"7\"", " 8", "'9'", "10"}},
        {ItemStyle::Lcd, 40, {" 7 ", "8\t", "9", "10"}},
    };
    // Each cell has a space, tab or quote around its number.
    for (const Edit& edit : edits) {
        Apply(edit);
        Edit plain = edit;
        // Drops what comes before the first digit and lets std::stoi stop at what follows, giving
        // the plain number: "\"7\"" becomes 7, " 7 " 7, "'9'" 9.
        for (std::string& cell : plain.cells) cell = std::to_string(std::stoi(cell.substr(cell.find_first_of("0123456789"))));
        Patch(game.image, plain);
    }
    dialogs.ExpectMessage(kSuccess);

    EXPECT_FALSE(Export(AllKinds()));

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
}

TEST_F(ExportTest, WhatTheEngineRefusesInAnyTickedKindStopsTheExportBeforeGp2ExeIsTouched)
{
    struct Case {
        const char* what;
        std::function<void(SyntheticGame&)> spoil;
        const char* saying;
    };
    // Index of the first LCD text whose escaped flag is unset; its table row is 12 plus that
    // index.
    const auto plainText = [](const SyntheticGame& game) {
        int j = 0;
        while (game.image.lcdTexts[static_cast<std::size_t>(j)].escaped) ++j;
        return j;
    };
    const Case cases[] = {
        {"an X of 255 on a text without escape byte",
         [&](SyntheticGame& game) { SetRow(ItemStyle::Lcd, 12 + plainText(game), {"255", "1", "2", "3"}); },
         "would be stored as 255"},
        {"a text record without end",
         [](SyntheticGame& game) {
             const auto& text = game.image.lcdTexts[40];
             // Fills 30 bytes of text 40 with 'A', more than the 24 the engine searches for the
             // record's end.
             std::fill_n(game.image.bytes.begin() + text.start, 30, std::uint8_t('A'));
             game.Rewrite();
         },
         "has no end within 24 bytes"},
        {"a write-protected gp2.exe", [](SyntheticGame& game) { ::chmod(game.exe.c_str(), 0444); },
         "it is write-protected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyntheticGame game = ImportGame(0);
        for (const Edit& edit : OneEditPerKind()) Apply(edit);
        c.spoil(game);
        const std::string before = TestDirectory::ReadFile(game.exe);
        // Any message text is accepted here; the last one in History() is then checked for the
        // case's reason and the "Nothing was exported" note.
        dialogs.ExpectSomeMessage();
        EXPECT_TRUE(Export(AllKinds()));
        ASSERT_EQ(dialogs.Pending(), 0u);
        const std::string shown = dialogs.History().back().text;
        EXPECT_NE(shown.find(c.saying), std::string::npos) << shown;
        EXPECT_NE(shown.find("Nothing was exported: GP2.EXE was left as it was."), std::string::npos) << shown;
        // EXPECT_TRUE with == avoids printing both files' contents when they differ.
        EXPECT_TRUE(TestDirectory::ReadFile(game.exe) == before);
        ::chmod(game.exe.c_str(), 0644);
    }
}

TEST_F(ExportTest, TheLcdOfAGp2ExeOfNoKnownSizeIsLeftAloneEvenBeforeAnyLcdValueIsThere)
{
    // Modeler and LED values from a project, no LCD values: an import can
    // never give this gp2.exe any.
    SyntheticGame game = MakeGame(dir.Path("GP2"), 0);
    // One extra byte makes edition 0's file 5702938 bytes long, which matches no known edition.
    game.image.bytes.push_back(0);
    game.Rewrite();
    config->dir->SetText(game.directory);
    // Without an import, the modeler table is filled with 7 and the LED table with 9; the image
    // gets the same values as 16-bit fields so the expected bytes match.
    FillTable(ItemStyle::Modeler, "7");
    FillTable(ItemStyle::Led, "9");
    for (const auto& m : game.image.modeler)
        for (const auto* f : {&m.x, &m.y, &m.h, &m.w}) Put16(game.image, f->offset, 7);
    for (const auto& l : game.image.leds)
        for (const auto* f : {&l.x, &l.y}) Put16(game.image, f->offset, 9);
    // The success text followed by the note that the LCD was skipped, naming the file and its
    // length.
    dialogs.ExpectMessage(std::string(kSuccess) + "\n\n\"" + game.exe + "\" is 5702938 bytes long, the size of no known "
                          "GP2 edition, so the place of its LCD texts is unknown: the LCD screen data and texts were not "
                          "exported.");

    EXPECT_FALSE(Export(AllKinds()));

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
}

// Only the modeler table has rows; ticking positions too is refused before any exchange file is
// written, so neither Mod.ini nor Led.ini appears.
TEST_F(ExportTest, ATickedKindWithoutRowsIsRefusedAndNothingIsWritten)
{
    const SyntheticGame game = MakeGame(dir.Path("GP2"), 0);
    config->dir->SetText(game.directory);
    FillTable(ItemStyle::Modeler, "1");
    dialogs.ExpectMessage("Nothing was exported: there are no \"LEDS / GAUGES positions\" values yet. Import "
                          "them from GP2 or open a KVZ file first.");

    EXPECT_TRUE(Export({fexport->modeler, fexport->positions}));

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
    EXPECT_FALSE(FileExistsInWindowsDirectory("Mod.ini"));
    EXPECT_FALSE(FileExistsInWindowsDirectory("Led.ini"));
}

TEST_F(ExportTest, AGp2ExeOfNoKnownSizeGetsItsModelerAndLedValuesNotItsLcdValues)
{
    SyntheticGame game = ImportGame(0);
    // One byte short, 5702936 bytes, again no known size; the LCD edit is applied to the table but
    // not to the expected bytes.
    game.image.bytes.resize(game.image.bytes.size() - 1);
    game.Rewrite();
    for (const Edit& edit : OneEditPerKind()) {
        Apply(edit);
        if (edit.style != ItemStyle::Lcd) Patch(game.image, edit);
    }
    dialogs.ExpectMessage(std::string(kSuccess) + "\n\n\"" + game.exe + "\" is 5702936 bytes long, the size of no known "
                          "GP2 edition, so the place of its LCD texts is unknown: the LCD screen data and texts were not "
                          "exported.");

    EXPECT_FALSE(Export(AllKinds()));

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
    // Led.ini and Mod.ini are rewritten and Lcd.ini is not, in map order.
    EXPECT_EQ(RewrittenExchangeFiles(), (std::vector<std::string>{"Led.ini", "Mod.ini"}));
}

TEST_F(ExportTest, AGp2ExeThatCannotBeOpenedIsToldWhyAndNothingIsExported)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& exe)> make;
        std::string reason;
    };
    // Each case replaces gp2.exe with something that cannot be opened as a regular file; the link
    // loop is gp2.exe pointing at itself.
    const Case cases[] = {
        {"missing", [](const std::string&) {}, std::strerror(ENOENT)},
        {"a named pipe", [](const std::string& exe) { ::mkfifo(exe.c_str(), 0666); }, NotRegular(S_IFIFO)},
        {"a folder", [](const std::string& exe) { fs::create_directory(exe); }, NotRegular(S_IFDIR)},
        {"a dangling link", [](const std::string& exe) { fs::create_symlink("nothere.exe", exe); }, std::strerror(ENOENT)},
        {"a link loop", [](const std::string& exe) { fs::create_symlink("gp2.exe", exe); }, std::strerror(ELOOP)},
    };
    // The modeler alone, the LCD alone, then all three kinds; the last two end with the LCD box.
    const std::vector<std::vector<QCheckBox*>> tickings = {{fexport->modeler}, {fexport->lcd}, AllKinds()};
    for (const Case& c : cases)
        for (const std::vector<QCheckBox*>& ticks : tickings) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(ticks.size()) + " ticked");
            // A fresh import restores gp2.exe before its replacement is made.
            ImportGame(0);
            const std::string exe = dir.Path("GP2/gp2.exe");
            fs::remove(exe);
            c.make(exe);
            for (QCheckBox* box : AllKinds()) box->setChecked(false);
            dialogs.ExpectSomeMessage();

            EXPECT_TRUE(Export(ticks));

            ASSERT_EQ(dialogs.Pending(), 0u);
            const std::string shown = dialogs.History().back().text;
            EXPECT_NE(shown.find("\"" + exe + "\""), std::string::npos) << shown;
            EXPECT_NE(shown.find(c.reason + "\n\nNothing was exported: GP2.EXE was left as it was."), std::string::npos)
                << shown;
            // With the LCD values ticked, the measuring stops it before any
            // exchange file is written.
            if (ticks.back() == fexport->lcd) {
                // With the LCD ticked, the refusal is exactly the open error and the note, and no
                // exchange file has changed.
                EXPECT_EQ(shown, "Cannot open \"" + exe + "\": " + c.reason +
                                     "\n\nNothing was exported: GP2.EXE was left as it was.");
                EXPECT_TRUE(RewrittenExchangeFiles().empty());
            }
            // remove_all also takes away the folder case.
            fs::remove_all(exe);
        }
}

// Cancel and a close both write nothing, and the ticks made before Cancel are still there on the
// next opening.
TEST_F(ExportTest, CancelAndTheCloseBoxWriteNothingAndTheTicksStay)
{
    const SyntheticGame game = ImportGame(0);
    for (const Edit& edit : OneEditPerKind()) Apply(edit);

    // The first opening ticks the LCD and Misc. info boxes, then cancels.
    WhenModal([](QWidget*) {
        Tick(fexport->lcd);
        Tick(fexport->CheckBox4);
        QTest::mouseClick(fexport->Button2, Qt::LeftButton);
    });
    QTest::mouseClick(main->ToolButton17, Qt::LeftButton);
    WhenModal([](QWidget*) {
        EXPECT_TRUE(fexport->lcd->isChecked());
        EXPECT_TRUE(fexport->CheckBox4->isChecked());
        EXPECT_FALSE(fexport->modeler->isChecked());
        // The second opening closes the dialog directly instead of pressing a button.
        fexport->close();
    });
    // The dialog is opened through the menu action this time.
    main->ExporttoGP21->trigger();

    EXPECT_FALSE(fexport->isVisible());
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
    EXPECT_TRUE(RewrittenExchangeFiles().empty());
    EXPECT_TRUE(dialogs.History().empty());
}
