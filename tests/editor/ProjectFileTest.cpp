// The project commands of the main window, driven through the windows: the
// save writes the tables and the author dialog's fields into the file the
// save dialog names; the load reads a file whole into the tables, places
// the markers, enables the data commands and shows the author dialog; a
// file that the load refuses, or a save that fails, changes nothing.
#include "GuiTest.h"

#include "core/StrUtils.h"
#include "ui/TButton.h"
#include "ui/TCSpinEdit.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TListView.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "windows/Forms.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/ProjectFileCommands.h"
#include "windows/Teditor.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tmain.h"
#include "windows/Tnav.h"
#include "support/FileSizeLimit.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

using namespace Marlinde;

namespace {

namespace fs = std::filesystem;

// Each save and open request in these tests is compared against this filter text, which is written
// in the description|pattern form that the dialog requests record.
const char* const kFilter = "Velmoras editor saved file (*.kvz)|*.kvz";

using Cells = std::vector<std::string>;

// Everything of the program that a project file carries or that a load
// changes: the three tables (caption and value cells of each row), the 40
// draggable markers, the four author fields and the data command buttons.
struct ProgramState {
    // Each row holds the caption followed by the value cells, as TableRows builds them, so index 0
    // is the caption and saved.modeler[16][3] is that row's third value.
    std::vector<Cells> leds, modeler, lcd;
    // Marker geometries are kept in AllMarkers order, without editor->lcdshp, so a moved marker
    // shows up as a difference at its position in the list.
    std::vector<QRect> markers;
    Cells author;
    // ToolButton22 comes first, then each DataCommandButtons entry in order. After a completed
    // load, HandWrittenFileLoadsAsTheFormatSays expects twelve entries, all true.
    std::vector<bool> buttons;
    // The defaulted comparison checks every member in order, and vectors compare their sizes too.
    // One EXPECT_EQ on two states therefore covers tables, markers, author fields and buttons, and
    // a table with one row more or less counts as different.
    bool operator==(const ProgramState&) const = default;
};

// Reads one style's table row by row into caption-then-cells lists. A table with no rows gives an
// empty vector, which is what a fresh run shows.
std::vector<Cells> TableRows(ItemStyle style)
{
    const ItemTable table(style);
    std::vector<Cells> rows;
    for (int row = 0; row < table.RowCount(); ++row) {
        Cells cells{table.Caption(row)};
        for (int cell = 0; cell < table.CellCount(); ++cell) cells.push_back(table.Cell(row, cell));
        rows.push_back(cells);
    }
    return rows;
}

// The order is name, mail, date, comments, the same order SetAuthor writes in. The memo is read as
// plain text, so its line breaks come back as "\n".
Cells AuthorFields()
{
    return {kvzinfo->name->Text(), kvzinfo->mail->Text(), kvzinfo->date->Text(),
            kvzinfo->comments->toPlainText().toStdString()};
}

// Markers and buttons start empty here and are appended below. This keeps their order fixed by
// AllMarkers and DataCommandButtons.
ProgramState State()
{
    ProgramState state{TableRows(ItemStyle::Led), TableRows(ItemStyle::Modeler), TableRows(ItemStyle::Lcd), {},
                       AuthorFields(), {}};
    // lcdshp is skipped, so its place never takes part in any state comparison.
    for (const TShape* marker : editor->AllMarkers())
        if (marker != editor->lcdshp) state.markers.push_back(marker->geometry());
    state.buttons.push_back(main->ToolButton22->isEnabled());
    for (const QToolButton* button : main->DataCommandButtons()) state.buttons.push_back(button->isEnabled());
    return state;
}

// texts must hold at least four entries, indexed in the order AuthorFields returns them.
void SetAuthor(const Cells& texts)
{
    kvzinfo->name->SetText(texts[0]);
    kvzinfo->mail->SetText(texts[1]);
    kvzinfo->date->SetText(texts[2]);
    kvzinfo->comments->setPlainText(QString::fromStdString(texts[3]));
}

// Types characters that no key of the test keyboard has, one key event
// each, as a keyboard layout or an input method delivers them.
void TypeCharacters(QWidget* widget, const QString& text)
{
    // A character outside the basic plane is a high surrogate followed by a low one, and both go
    // out in one event so the widget never gets half a pair. For "a" followed by one such
    // character, i=0 sends "a", i=1 sends the two-unit pair, and i becomes 2 and then 3, which
    // ends the loop. The i + 1 < size check stops a trailing lone high surrogate from taking a
    // unit past the end.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // No key code matches these characters, so the event carries Qt::Key_unknown. The widget
        // inserts whatever text the event brings.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

// The search resumes one byte after each match, so overlapping matches count. For example, "aa" in
// "aaa" counts 2.
std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}


class ProjectFileTest : public WindowsTest {
protected:
    // Every cell a distinct integer text, the captions set and the markers
    // placed, as after an import.
    static void FillTables(int base = 0)
    {
        // The table is cleared and ItemCount(style) rows are appended, so the row count equals the
        // catalogue count whatever the table held before. Captions and markers are set only after
        // all cells, so they follow the new values.
        const auto fill = [](ItemStyle style, const std::function<Cells(int)>& cells) {
            ItemTable table(style);
            table.Clear();
            for (int row = 0; row < ItemCount(style); ++row) {
                table.AppendRow();
                const Cells texts = cells(row);
                for (std::size_t c = 0; c < texts.size(); ++c) table.SetCell(row, static_cast<int>(c), texts[c]);
            }
            SetItemCaptions(style);
            PlaceShapes(style);
        };
        // base shifts every number, so two fills with different bases differ in every shifted
        // cell. With base 7, LED row 0 gets "17" and "307".
        const auto num = [base](int value) { return IntToStr(base + value); };
        fill(ItemStyle::Led, [&](int r) { return Cells{num(10 + r), num(300 + r)}; });
        fill(ItemStyle::Modeler, [&](int r) { return Cells{num(100 + r), num(20 + r), num(5 + r), num(40 + r)}; });
        // The last two LCD cells ignore base and stay single digits. For row 12 they are "2" and
        // "5".
        fill(ItemStyle::Lcd, [&](int r) { return Cells{num(r), num(r + 1), IntToStr(r % 10), IntToStr((r + 3) % 10)}; });
    }

    // "Save as KVZ..." answered with `answer`.
    void Save(const std::string& answer)
    {
        // The answer is queued before the trigger, because the command opens the save dialog while
        // it runs.
        dialogs.ExpectSaveFile(answer);
        main->SaveasZMV1->trigger();
    }
    // "Load KVZ..." answered with `answer`; the author dialog that a
    // completed load shows is closed, and what it showed is returned.
    Cells Load(const std::string& answer)
    {
        // Both the file answer and the modal handler are set up before the trigger. The handler
        // reads the author fields while the dialog is up and then presses OK.
        dialogs.ExpectOpenFile(answer);
        Cells shown;
        bool came = false;
        WhenModal([&](QWidget* modal) {
            came = true;
            EXPECT_EQ(modal, kvzinfo);
            // The fields are taken while the dialog is shown, so the result is what the load
            // itself put there.
            shown = AuthorFields();
            QTest::mouseClick(kvzinfo->Button1, Qt::LeftButton);
        });
        main->LoadZMV1->trigger();
        // came stays false if the load refuses the file or is cancelled. Helper Load is used only
        // for loads that should complete, and refusals trigger LoadZMV1 directly.
        EXPECT_TRUE(came) << "the author dialog was not shown";
        EXPECT_FALSE(kvzinfo->isVisible());
        return shown;
    }
    static void DisableDataCommands()
    {
        // Every button that State records is turned off, so a later state with them on shows that
        // the load enabled them.
        main->ToolButton22->setEnabled(false);
        for (QToolButton* button : main->DataCommandButtons()) button->setEnabled(false);
    }
};

} // namespace

// ---- the author dialog ---------------------------------------------------------------

TEST_F(ProjectFileTest, AuthorDialogHoldsItsFourEmptyFieldsAndOkClosesIt)
{
    EXPECT_EQ(kvzinfo->Caption(), "KVZ file info");
    EXPECT_EQ(kvzinfo->size(), QSize(325, 286));
    EXPECT_EQ(AuthorFields(), Cells(4, ""));
    struct Place {
        QWidget* control;
        QWidget* parent;
        QRect place;
    };
    // Each place is in the parent's coordinates, so a control moved to another group box fails on
    // the parent check as well as the rectangle.
    for (const Place& p : {Place{kvzinfo->GroupBox1, kvzinfo, {0, 0, 241, 113}},
                           Place{kvzinfo->name, kvzinfo->GroupBox1, {8, 32, 225, 21}},
                           Place{kvzinfo->mail, kvzinfo->GroupBox1, {8, 80, 225, 21}},
                           Place{kvzinfo->GroupBox2, kvzinfo, {0, 168, 241, 113}},
                           Place{kvzinfo->comments, kvzinfo->GroupBox2, {8, 16, 225, 89}},
                           Place{kvzinfo->GroupBox3, kvzinfo, {144, 120, 97, 41}},
                           Place{kvzinfo->date, kvzinfo->GroupBox3, {8, 16, 81, 21}},
                           Place{kvzinfo->GroupBox4, kvzinfo, {0, 120, 137, 41}},
                           Place{kvzinfo->Button1, kvzinfo, {248, 8, 75, 25}}}) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->parentWidget(), p.parent);
        EXPECT_EQ(p.control->geometry(), p.place);
    }
    EXPECT_EQ(kvzinfo->GroupBox1->title().toStdString(), "Author info :");
    EXPECT_EQ(kvzinfo->GroupBox2->title().toStdString(), "Comments");
    EXPECT_EQ(kvzinfo->GroupBox3->title().toStdString(), "Creation date :");
    EXPECT_EQ(kvzinfo->GroupBox4->title().toStdString(), "Add. info :");
    EXPECT_EQ(kvzinfo->Label1->text().toStdString(), "Name :");
    EXPECT_EQ(kvzinfo->Label2->text().toStdString(), "E-MAIL :");
    EXPECT_EQ(kvzinfo->Label3->text().toStdString(), "KVZ saved file V1.0");
    EXPECT_EQ(kvzinfo->Button1->text().toStdString(), "OK");
    // Walks the focus chain from the name edit, taking the next five widgets that accept Tab
    // focus. The expected order puts the comments memo, at y 168, before the date field, whose
    // group sits higher at y 120.
    std::vector<QWidget*> tabOrder{kvzinfo->name};
    while (tabOrder.size() < 5) {
        QWidget* next = tabOrder.back()->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        tabOrder.push_back(next);
    }
    EXPECT_EQ(tabOrder, (std::vector<QWidget*>{kvzinfo->name, kvzinfo->mail, kvzinfo->comments, kvzinfo->date,
                                               kvzinfo->Button1}));

    // "KVZ file info": the memo takes Enter as a line break, Enter in an
    // edit presses OK, and whatever was typed stays.
    WhenModal([](QWidget*) {
        QTest::keyClicks(kvzinfo->comments, "one");
        // Return in the memo adds a line break and leaves the dialog open, as the visibility check
        // right after shows.
        QTest::keyClick(kvzinfo->comments, Qt::Key_Return);
        QTest::keyClicks(kvzinfo->comments, "two");
        EXPECT_TRUE(kvzinfo->isVisible());
        kvzinfo->name->setFocus();
        QTest::keyClicks(kvzinfo->name, "Ann");
        // Return in a single-line edit closes the dialog, which lets the trigger below return.
        QTest::keyClick(kvzinfo->name, Qt::Key_Return);
    });
    main->ZMVinfo1->trigger();
    EXPECT_FALSE(kvzinfo->isVisible());
    // The Return typed between "one" and "two" comes back as "\n". Fields never typed into stay
    // empty.
    EXPECT_EQ(AuthorFields(), (Cells{"Ann", "", "", "one\ntwo"}));
}

// ---- save and load ---------------------------------------------------------------------

TEST_F(ProjectFileTest, SaveThenLoadGivesBackEveryCellCaptionMarkerAndAuthorField)
{
    FillTables();
    SetAuthor({"Ann Author", "ann@example.org", "12/05/1999", "First line\nSecond line"});
    const ProgramState saved = State();

    // The path has no extension, and the save dialog adds "kvz" from its defaultExt, giving
    // layout.kvz.
    Save(dir.Path("layout"));   // the dialog adds the extension
    ASSERT_TRUE(fs::exists(dir.Path("layout.kvz")));
    EXPECT_EQ(State(), saved);   // the save changes nothing in the program

    // Every cell, author field and button is changed before the load. Anything the load failed to
    // restore would then show in the comparison below.
    FillTables(7);
    SetAuthor({"x", "x", "x", "x"});
    DisableDataCommands();
    const Cells shown = Load(dir.Path("layout.kvz"));

    EXPECT_EQ(shown, saved.author);   // filled before the dialog came up
    EXPECT_EQ(State(), saved);
    // Exactly two dialogs ran, save then open, and no message box appeared.
    const auto& history = dialogs.History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(history[0].request.title, "Save settings to Velmora saved file");
    EXPECT_EQ(history[1].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(history[1].request.title, "Open Velmora saved file");
    for (const auto& shownDialog : history) {
        EXPECT_EQ(shownDialog.request.filter, kFilter);
        EXPECT_EQ(shownDialog.request.defaultExt, "kvz");
    }
}

TEST_F(ProjectFileTest, EachCommandSetsItsDialogsTitleAndFilterBeforeEveryUse)
{
    FillTables();
    main->OpenDialog1.Title = "Open PCX cockpit";   // as the picture command leaves it
    main->OpenDialog1.Filter = "PCX picture (*.pcx)|*.pcx";
    main->SaveDialog1.Title = "other";
    // Both dialogs answer with a cancel, so nothing is read or written. Only the titles and
    // filters of the requests are checked.
    dialogs.ExpectOpenFile(std::nullopt).ExpectSaveFile(std::nullopt);
    // The first request is the project open, so ToolButton22 starts the same load as the menu
    // command.
    QTest::mouseClick(main->ToolButton22, Qt::LeftButton);
    main->SaveasZMV1->trigger();
    ASSERT_EQ(dialogs.History().size(), 2u);
    EXPECT_EQ(dialogs.History()[0].request.title, "Open Velmora saved file");
    EXPECT_EQ(dialogs.History()[0].request.filter, kFilter);
    EXPECT_EQ(dialogs.History()[1].request.title, "Save settings to Velmora saved file");
}

TEST_F(ProjectFileTest, HandWrittenFileLoadsAsTheFormatSays)
{
    // CRLF lines, a comment, a section name in other case, foreign sections
    // and keys, missing keys, no "Author" section, text in rows that the
    // load does not convert.
    TestDirectory::WriteFile(dir.Path("hand.kvz"),
                             "; made by hand\r\n"
                             "[Leds X]\r\n0=101\r\n1=102\r\n5=  7  \r\n"
                             "[LEDS Y]\r\n0=201\r\n"
                             "[Extra]\r\n0=999\r\n"
                             "[MOD X]\r\n0=11\r\n7=seven\r\n"
                             "[MOD Y]\r\n0=12\r\n[MOD H]\r\n0=13\r\n[MOD W]\r\n0=14\r\n"
                             "[LCD X]\r\n0=abc\r\n77=77\r\n78=999\r\n"
                             "[LCD X']\r\n12=3\r\n");
    // The tables hold values beforehand, so any row the file leaves out must come back as "0"
    // rather than keep its old value.
    FillTables(5);   // an import filled the tables before
    SetAuthor({"a", "b", "c", "d"});
    DisableDataCommands();
    const std::string navigatorStyle = nav->ComboBox2->Text();
    const std::string editorCaption = editor->Caption();

    // The file has no Author section, yet each of the four fields shows "0" after the load.
    EXPECT_EQ(Load(dir.Path("hand.kvz")), Cells(4, "0"));

    const ItemTable leds(ItemStyle::Led), modeler(ItemStyle::Modeler), lcd(ItemStyle::Lcd);
    // Row counts follow the catalogue, not the keys in the file. LCD key 78 adds no row, because
    // 78 rows end at index 77.
    ASSERT_EQ(leds.RowCount(), 29);
    ASSERT_EQ(modeler.RowCount(), 22);
    ASSERT_EQ(lcd.RowCount(), 78);
    const auto row = [](const ItemTable& table, int r) {
        Cells cells;
        for (int c = 0; c < std::min(4, table.CellCount()); ++c) cells.push_back(table.Cell(r, c));
        return cells;
    };
    // Row 0 takes 101 from the first LEDs section and 201 from the second. A section matches
    // whatever the case of its name.
    EXPECT_EQ(row(leds, 0), (Cells{"101", "201"}));
    EXPECT_EQ(row(leds, 1), (Cells{"102", "0"}));
    // The spaces around the value are dropped.
    EXPECT_EQ(row(leds, 5), (Cells{"7", "0"}));
    EXPECT_EQ(row(leds, 28), (Cells{"0", "0"}));
    EXPECT_EQ(row(modeler, 0), (Cells{"11", "12", "13", "14"}));
    EXPECT_EQ(row(modeler, 7), (Cells{"seven", "0", "0", "0"}));   // no marker: kept as text
    // The fifth modeler cell is left empty by the load.
    EXPECT_EQ(modeler.Cell(0, 4), "");                              // "Actived ?"
    EXPECT_EQ(row(lcd, 0), (Cells{"abc", "0", "0", "0"}));
    // The "[LCD X']" section feeds the third LCD cell, here of row 12.
    EXPECT_EQ(row(lcd, 12), (Cells{"0", "0", "3", "0"}));
    EXPECT_EQ(row(lcd, 77), (Cells{"77", "0", "0", "0"}));
    for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) {
        const ItemTable table(style);
        for (int r = 0; r < table.RowCount(); ++r)
            EXPECT_EQ(table.Caption(r), ItemCatalogue(style)[static_cast<std::size_t>(r)]) << r;
    }

    // The help1 marker goes to the first LED cell as x and the second as y.
    EXPECT_EQ(editor->help1->pos(), QPoint(101, 201));
    EXPECT_EQ(editor->help2->pos(), QPoint(102, 0));
    // The modeler values 11, 12, 13, 14 (top, left, height, width) give a rectangle at x 12, y 11
    // that is 14 wide and 13 high.
    EXPECT_EQ(editor->Marker(ItemStyle::Modeler, 0)->geometry(), QRect(12, 11, 14, 13));
    // A row whose values are all "0" gives an empty rectangle at the corner.
    EXPECT_EQ(editor->Marker(ItemStyle::Modeler, 1)->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(State().buttons, std::vector<bool>(12, true));
    // A load leaves the navigator's style choice and the editor caption as they were.
    EXPECT_EQ(nav->ComboBox2->Text(), navigatorStyle);
    EXPECT_EQ(editor->Caption(), editorCaption);
}

TEST_F(ProjectFileTest, SavingOverAnExistingFileKeepsItsForeignLines)
{
    const std::string path = dir.Path("old.kvz");
    TestDirectory::WriteFile(path, "; written by hand\r\n"
                                   "[Extra]\r\nkeep=1\r\n"
                                   "[LCD X]\r\n78=keep too\r\n0=old\r\n"
                                   "[Author]\r\nNAME=Old\r\nExtra=kept\r\n");
    FillTables();
    SetAuthor({"New", "", "", ""});
    const ProgramState saved = State();
    Save(path);

    const std::string text = TestDirectory::ReadFile(path);
    // The hand-written lines keep their place at the start of the file. Key 78 keeps its foreign
    // text, while "0=old" is overwritten with row 0's value "0".
    EXPECT_EQ(text.rfind("; written by hand\r\n[Extra]\r\nkeep=1\r\n[LCD X]\r\n78=keep too\r\n0=0\r\n", 0), 0u)
        << text.substr(0, 120);
    // The foreign Author key survives once, and the new name replaces the old one rather than
    // joining it.
    EXPECT_EQ(Count(text, "Extra=kept\r\n"), 1u);
    EXPECT_EQ(Count(text, "NAME=New\r\n"), 1u);
    EXPECT_EQ(Count(text, "Old"), 0u);

    FillTables(3);
    Load(path);
    // Reloading the file with its foreign lines still in it gives back exactly the saved state.
    EXPECT_EQ(State(), saved);
}

TEST_F(ProjectFileTest, CancellingEitherDialogChangesNothing)
{
    FillTables();
    SetAuthor({"Ann", "", "", ""});
    const ProgramState before = State();
    // Both dialogs are cancelled in turn.
    dialogs.ExpectOpenFile(std::nullopt).ExpectSaveFile(std::nullopt);
    main->LoadZMV1->trigger();
    main->SaveasZMV1->trigger();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(kvzinfo->isVisible());
    // The listing is not recursive, so a check that only directories sit in the root proves no
    // file was written there.
    for (const auto& entry : fs::directory_iterator(dir.Root()))
        EXPECT_TRUE(entry.is_directory()) << "no file written: " << entry.path();
}

// ---- refusals and failures -----------------------------------------------------------------

TEST_F(ProjectFileTest, AFileTheLoadRefusesChangesNothingAndIsNamedInTheMessage)
{
    // A directory with a project name cannot be read as a file.
    fs::create_directories(dir.Path("folder.kvz"));
    TestDirectory::WriteFile(dir.Path("author.kvz"), "[Author]\r\nNAME=x\r\n");
    // The load refuses at row 3 of the LEDs section, after earlier rows have parsed.
    TestDirectory::WriteFile(dir.Path("led.kvz"), "[Leds X]\r\n0=1\r\n3=12a\r\n[Leds Y]\r\n0=2\r\n");
    // The empty value at row 21 of the width section is refused like any other non-integer.
    TestDirectory::WriteFile(dir.Path("modeler.kvz"), "[MOD X]\r\n0=1\r\n[MOD W]\r\n21=\r\n");
    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"missing.kvz", "Unable to read " + dir.Path("missing.kvz")},
        {"folder.kvz", "Unable to read " + dir.Path("folder.kvz")},
        {"author.kvz", dir.Path("author.kvz") + " is not a KVZ file: it holds none of the item sections"},
        {"led.kvz", "'12a' is not a valid integer value"},
        {"modeler.kvz", "'' is not a valid integer value"},
    };
    FillTables();
    SetAuthor({"Kept", "kept@example.org", "today", "kept"});
    // Two buttons are switched off beforehand. After each refused load, the recorded buttons must
    // be exactly as they were.
    main->ToolButton2->setEnabled(false);
    main->ToolButton17->setEnabled(false);
    const ProgramState before = State();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.ExpectOpenFile(dir.Path(c.name)).ExpectMessage(c.message);
        main->LoadZMV1->trigger();
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(kvzinfo->isVisible());
        // Each refusal must raise a message with the Stop icon.
        EXPECT_EQ(dialogs.History().back().icon, MessageIcon::Stop);
    }
}

TEST_F(ProjectFileTest, AFailedSaveSaysUnableToWriteAndKeepsTheOldFile)
{
    FillTables();
    const std::string path = dir.Path("old.kvz");
    const std::string old = "[Leds X]\r\n0=1\r\n[Mine]\r\nkeep=1\r\n";
    TestDirectory::WriteFile(path, old);
    {
        // The limit makes the write fail part way through. The old file must still read exactly as
        // before.
        FileSizeLimit limit(64);   // far less than a project
        dialogs.ExpectSaveFile(path).ExpectMessage("Unable to write to " + path);
        main->SaveasZMV1->trigger();
    }
    EXPECT_EQ(TestDirectory::ReadFile(path), old);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Root())) ++entries;
    EXPECT_EQ(entries, 2u) << "only windows/ and the old file, no temporary file left";

    // A folder that does not exist fails with the same message as a full disk.
    const std::string missing = dir.Path("no such folder/p.kvz");
    dialogs.ExpectSaveFile(missing).ExpectMessage("Unable to write to " + missing);
    main->SaveasZMV1->trigger();
}

TEST_F(ProjectFileTest, SavingWhileTheTablesAreEmptyIsRefusedBeforeAFileIsAsked)
{
    // The refusal comes as a message before any file dialog. History size 1 shows that no save
    // dialog was asked.
    dialogs.ExpectMessage(
        "There is nothing to save: the item tables are empty. Import the items from GP2 or load a KVZ file first.");
    main->SaveasZMV1->trigger();
    ASSERT_EQ(dialogs.History().size(), 1u);
    for (const auto& entry : fs::directory_iterator(dir.Root())) EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// ---- texts -------------------------------------------------------------------------------

TEST_F(ProjectFileTest, CommentsOfSeveralLinesAndTextsThatLookLikeFileLinesComeBackWhole)
{
    FillTables();
    WhenModal([](QWidget*) {
        kvzinfo->name->setFocus();
        // Texts that look like section headers or key lines are typed into the name, mail and
        // comment fields.
        QTest::keyClicks(kvzinfo->name, "Ann [Leds X]");
        QTest::keyClicks(kvzinfo->mail, "  ann@example.org  ");
        // Return follows every line, including the last one, so the comments end in "\n", as
        // checked below.
        for (const char* line : {"First line", "[Leds X]", "0=999", "", "last"}) {
            QTest::keyClicks(kvzinfo->comments, line);
            QTest::keyClick(kvzinfo->comments, Qt::Key_Return);
        }
        QTest::mouseClick(kvzinfo->Button1, Qt::LeftButton);
    });
    main->ZMVinfo1->trigger();
    // SetText puts line breaks into a single-line field, which typing could not.
    kvzinfo->date->SetText("1999\n[MOD X]\n0=-77");   // set from code, line breaks and all
    const ProgramState saved = State();
    ASSERT_EQ(saved.author[3], "First line\n[Leds X]\n0=999\n\nlast\n");
    ASSERT_EQ(saved.author[2], "1999\n[MOD X]\n0=-77");

    const std::string path = dir.Path("texts.kvz");
    Save(path);
    const std::string text = TestDirectory::ReadFile(path);
    // The first header begins the file, so 11 headers give 10 matches. A comment or date line
    // starting with "[" written as it stands would add one.
    EXPECT_EQ(Count(text, "\n["), 10u) << "11 sections, no more";
    // FillTables puts neither 999 nor -77 into any cell. A match here could only come from a text
    // line written raw.
    EXPECT_EQ(Count(text, "\r\n0=999"), 0u);
    EXPECT_EQ(Count(text, "\r\n0=-77"), 0u);

    FillTables(1);
    SetAuthor({"", "", "", ""});
    EXPECT_EQ(Load(path), saved.author);
    EXPECT_EQ(State(), saved);
}

TEST_F(ProjectFileTest, AnEmptyAuthorFieldOrCellReadsBackEmpty)
{
    FillTables();
    // The emptied LCD cell must come back empty and not as "0".
    ItemTable(ItemStyle::Lcd).SetCell(5, 2, "");
    SetAuthor({"", "", "", ""});
    const std::string path = dir.Path("empty.kvz");
    Save(path);
    SetAuthor({"x", "x", "x", "x"});
    EXPECT_EQ(Load(path), Cells(4, ""));
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).Cell(5, 2), "");

    // An empty cell of a row with a marker is saved as well, and the next
    // load refuses the file at that cell.
    ItemTable(ItemStyle::Led).SetCell(3, 0, "");
    // The emptied LED cell belongs to a row with a marker, and it is written out as well.
    Save(path);
    dialogs.ExpectOpenFile(path).ExpectMessage("'' is not a valid integer value");
    main->LoadZMV1->trigger();
}

TEST_F(ProjectFileTest, TextsBeyondAsciiComeBackAndOlderSingleByteFilesRead)
{
    FillTables();
    WhenModal([](QWidget*) {
        kvzinfo->name->setFocus();
        // TypeCharacters is used because these characters have no key on the test keyboard. The
        // last one is a surrogate pair.
        TypeCharacters(kvzinfo->name, QString::fromUtf8("Zo\u00eb \u00d8deg\u00e5rd \u2192 \U0001F3CE"));
        QTest::mouseClick(kvzinfo->Button1, Qt::LeftButton);
    });
    main->ZMVinfo1->trigger();
    const std::string name = "Zo\u00eb \u00d8deg\u00e5rd \u2192 \U0001F3CE";
    ASSERT_EQ(kvzinfo->name->Text(), name);
    const std::string path = dir.Path("utf8.kvz");
    Save(path);
    // The name is written as UTF-8 bytes in one NAME line.
    EXPECT_EQ(Count(TestDirectory::ReadFile(path), "NAME=" + name + "\r\n"), 1u);   // UTF-8 bytes
    kvzinfo->name->SetText("");
    EXPECT_EQ(Load(path)[0], name);

    // The two single bytes are not valid UTF-8. The load still reads them, giving the characters
    // expected below.
    TestDirectory::WriteFile(dir.Path("old.kvz"), "[Leds X]\r\n0=1\r\n[Author]\r\nNAME=Zo\xEB\r\nComments=caf\xE9\r\n");
    const Cells shown = Load(dir.Path("old.kvz"));
    EXPECT_EQ(shown[0], "Zo\u00eb");
    EXPECT_EQ(shown[3], "caf\u00e9");
}

// ---- a new run -----------------------------------------------------------------------------

TEST_F(ProjectFileTest, ALayoutDraggedTypedSavedAndReopenedInANewRunComesBackIdentical)
{
    // A start from a file written by hand (which leaves help1 alone at 40, 0
    // and the other markers at the corner), then every kind of edit.
    TestDirectory::WriteFile(dir.Path("start.kvz"), "[Leds X]\r\n0=40\r\n[LCD X]\r\n12=31\r\n");
    // This load leaves help1 at 40, 0 and LCD row 12 with 31 in its first cell.
    Load(dir.Path("start.kvz"));

    QWidget* canvas = editor->ScrollBox1->Canvas();
    // Dragging help1 onto the canvas at 300, 200 writes its new x into LED row 0, as the assert
    // shows.
    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(editor->help1, {0, 0}));
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, InMain(canvas, {300, 200}));
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, InMain(canvas, {300, 200}));
    ASSERT_EQ(ItemTable(ItemStyle::Led).Cell(0, 0), "300");

    const auto choose = [](int style) {
        nav->ComboBox2->setCurrentIndex(style);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand as a
        // user's choice would emit it.
        emit nav->ComboBox2->activated(style);
    };
    const auto click = [](int row) {
        QTreeWidgetItem* item = nav->ListView1->topLevelItem(row);
        nav->ListView1->scrollToItem(item);
        QTest::mouseClick(nav->ListView1->viewport(), Qt::LeftButton, {}, nav->ListView1->visualItemRect(item).center());
    };
    const auto type = [](TCSpinEdit* field, const char* text) {
        // Ctrl+A selects the field's text so the typed value replaces it rather than being added
        // to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    };
    choose(1);
    click(3);
    type(nav->width, "70");
    type(nav->xpos, "250");
    click(16);   // a row without a marker
    type(nav->height, "12");
    choose(2);
    click(12);
    // Afterwards LCD row 12 reads 32 in its first cell, where the file gave 31.
    for (int i = 0; i < 12; ++i) QTest::keyClick(nav->xpos2, Qt::Key_Up);   // carries once
    choose(0);
    click(28);
    // After this click LED row 28 reads 0 and 1.
    QTest::mouseClick(nav->SpeedButton4, Qt::LeftButton);

    WhenModal([](QWidget*) {
        // The load put "0" into each field; the user types over it.
        const auto typeOver = [](QWidget* field, const char* text) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
        };
        kvzinfo->name->setFocus();
        typeOver(kvzinfo->name, "Ann Author");
        typeOver(kvzinfo->mail, "ann@example.org");
        typeOver(kvzinfo->date, "14/07/2001");
        typeOver(kvzinfo->comments, "Made for the night race.");
        QTest::keyClick(kvzinfo->comments, Qt::Key_Return);
        QTest::keyClicks(kvzinfo->comments, "Second line.");
        QTest::mouseClick(kvzinfo->Button1, Qt::LeftButton);
    });
    main->ZMVinfo1->trigger();
    dialogs.ExpectSaveFile(dir.Path("night race"));
    // This button saves through the save dialog. "night race" gains the .kvz extension that the
    // reload below uses.
    QTest::mouseClick(main->ToolButton2, Qt::LeftButton);

    const ProgramState saved = State();
    // The typed 250 and 70 land in the second and fourth value cells of modeler row 3, and the
    // cells not typed into stay "0".
    EXPECT_EQ(saved.modeler[3], (Cells{"Leds", "0", "250", "0", "70", ""}));
    EXPECT_EQ(saved.modeler[16][3], "12");
    EXPECT_EQ(saved.lcd[12], (Cells{ItemTable(ItemStyle::Lcd).Caption(12), "32", "0", "3", "0"}));
    EXPECT_EQ(saved.leds[28], (Cells{"Car damage GAUGE", "0", "1"}));
    EXPECT_EQ(saved.author, (Cells{"Ann Author", "ann@example.org", "14/07/2001", "Made for the night race.\nSecond line."}));

    // A new run: every window made afresh, nothing carried over but the file.
    DestroyForms();
    // Pending events run between the teardown and the rebuild of the windows.
    QApplication::processEvents();
    CreateForms();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    // The new windows start with empty tables and author fields, so anything equal after the load
    // must come from the file.
    ASSERT_EQ(ItemTable(ItemStyle::Led).RowCount(), 0);
    ASSERT_EQ(AuthorFields(), Cells(4, ""));

    Load(dir.Path("night race.kvz"));
    EXPECT_EQ(State(), saved);
}
