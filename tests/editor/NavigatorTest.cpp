// The navigator: choosing a style lists its captions, selecting a row loads
// it into the fields, and every change of a field writes the row and moves
// the markers, with carry and borrow between X' and X (Y' and Y) in the LCD
// style. Driven as a user would: clicks into the list, typed text, the spin
// edits' arrow keys and the quick-move buttons.
#include "GuiTest.h"

#include "core/StrUtils.h"
#include "ui/TCSpinEdit.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TListView.h"
#include "ui/TShape.h"
#include "windows/ItemTables.h"
#include "windows/Tlcdfrm.h"
#include "windows/Teditor.h"
#include "windows/Tnav.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

using Cells = std::vector<std::string>;

// Every test starts from the constructor's filled tables; the navigator, editor and LCD window are
// reached through nav, editor and lcdfrm from WindowsTest.
class NavigatorTest : public WindowsTest {
protected:
    // LED row r holds {10+r, 300+r}, modeler {100+r, 20+r, 5+r, 40+r}, LCD {r, r+1, "2", "8"}; LED
    // row 5 is therefore {"15", "305"}, the values several tests load.
    NavigatorTest()
    {
        // Every cell a distinct integer text, so a value from the wrong
        // cell or row shows.
        Fill(ItemStyle::Led, [](int r) { return Cells{Num(10 + r), Num(300 + r)}; });
        Fill(ItemStyle::Modeler, [](int r) { return Cells{Num(100 + r), Num(20 + r), Num(5 + r), Num(40 + r)}; });
        Fill(ItemStyle::Lcd, [](int r) { return Cells{Num(r), Num(r + 1), "2", "8"}; });
        // Modeler cells are Top, Left, Height, Width: this row loads as X 100, Y 200, Height 30,
        // Width 50.
        SetRow(ItemStyle::Modeler, 3, {"200", "100", "30", "50"});
        // LCD cells are X, Y, X', Y'. The LCD marker's place joins each whole with its prime as
        // texts: "31" and "2" give Left 312; "18" and "8" give 188, doubled to Top 376.
        SetRow(ItemStyle::Lcd, 12, {"31", "18", "2", "8"});
    }

    static std::string Num(int value) { return std::to_string(value); }

    static void Fill(ItemStyle style, const std::function<Cells(int)>& cells)
    {
        ItemTable table(style);
        // Cleared first, so a refill leaves exactly ItemCount(style) rows and none from before.
        table.Clear();
        for (int row = 0; row < ItemCount(style); ++row) {
            table.AppendRow();
            const Cells texts = cells(row);
            // Writes as many cells as the lambda returns; LED rows get two.
            for (std::size_t cell = 0; cell < texts.size(); ++cell) table.SetCell(row, static_cast<int>(cell), texts[cell]);
        }
        SetItemCaptions(style);
    }
    // Writes into a row Fill has already made; it appends nothing.
    static void SetRow(ItemStyle style, int row, const Cells& texts)
    {
        ItemTable table(style);
        for (std::size_t cell = 0; cell < texts.size(); ++cell) table.SetCell(row, static_cast<int>(cell), texts[cell]);
    }
    // The value cells of a row (the modeler's "Actived ?" left out).
    static Cells Row(ItemStyle style, int row)
    {
        const ItemTable table(style);
        Cells cells;
        // At most four cells, so the modeler's "Actived ?" cell never enters a comparison.
        for (int cell = 0; cell < std::min(4, table.CellCount()); ++cell) cells.push_back(table.Cell(row, cell));
        return cells;
    }
    static std::vector<Cells> Table(ItemStyle style)
    {
        std::vector<Cells> rows;
        // A new ItemTable each call, so the snapshot is the table as it is now.
        for (int row = 0; row < ItemTable(style).RowCount(); ++row) rows.push_back(Row(style, row));
        return rows;
    }

    // The user picks an item of the drop-down list.
    static void ChooseStyle(int index)
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test emits it as the list would.
        nav->ComboBox2->setCurrentIndex(index);
        emit nav->ComboBox2->activated(index);
    }
    static void ClickRow(int row)
    {
        QTreeWidgetItem* item = nav->ListView1->topLevelItem(row);
        ASSERT_NE(item, nullptr);
        // Scrolled first, so the centre of the row's rectangle lies in the viewport and the click
        // hits the row.
        nav->ListView1->scrollToItem(item);
        QTest::mouseClick(nav->ListView1->viewport(), Qt::LeftButton, {},
                          nav->ListView1->visualItemRect(item).center());
    }
    // Selects the field's text and types over it, key by key.
    static void Type(TCSpinEdit* field, const std::string& text)
    {
        // Ctrl+A selects all, so the typed keys replace the text. With "" the field only has its
        // text selected, so tests follow with Backspace. keyClicks sends one key at a time, so
        // handlers see every prefix: "300" passes through "3" and "30".
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromStdString(text));
    }
    // The Up and Down keys step by the fields' Increment of 1.
    static void StepUp(TCSpinEdit* field) { QTest::keyClick(field, Qt::Key_Up); }
    static void StepDown(TCSpinEdit* field) { QTest::keyClick(field, Qt::Key_Down); }

    static Cells Fields()
    {
        // Order X, Y, Height, Width, X', Y', the order of every Cells compared with Fields().
        return {nav->xpos->Text(), nav->ypos->Text(), nav->height->Text(),
                nav->width->Text(), nav->xpos2->Text(), nav->ypos2->Text()};
    }
    static std::vector<bool> FieldsEnabled()
    {
        return {nav->xpos->isEnabled(), nav->ypos->isEnabled(), nav->height->isEnabled(),
                nav->width->isEnabled(), nav->xpos2->isEnabled(), nav->ypos2->isEnabled()};
    }
    static std::vector<QRect> MarkerPlaces()
    {
        std::vector<QRect> places;
        // Same order as AllMarkers, so two snapshots compare marker by marker.
        for (const TShape* marker : editor->AllMarkers()) places.push_back(marker->geometry());
        return places;
    }
};

// Records, in order, every change of an LCD table cell ("cell <row>,<n>=<text>")
// and every move of the LCD marker ("left=<x>", "top=<y>").
class LcdWriteLog : public QObject {
public:
    // Both sources append to one vector, so a test sees how cell writes and marker moves
    // interleave.
    LcdWriteLog()
    {
        connect(lcdfrm->ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
            // column - 1 because view column 0 holds the item's name.
            entries.push_back("cell " + std::to_string(lcdfrm->ListView1->indexOfTopLevelItem(item)) + "," +
                              std::to_string(column - 1) + "=" + item->text(column).toStdString());
        });
        // The filter sees each Move event of the LCD marker, whatever moved it.
        editor->lcdshp->installEventFilter(this);
        // Starts from the place at construction, so only later moves are logged.
        last_ = editor->lcdshp->pos();
    }
    // Removes the filter, so a log kept in a block stops recording at the block's end.
    ~LcdWriteLog() override { editor->lcdshp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move) {
            const QPoint now = editor->lcdshp->pos();
            // A move that changes both coordinates logs left before top.
            if (now.x() != last_.x()) entries.push_back("left=" + std::to_string(now.x()));
            if (now.y() != last_.y()) entries.push_back("top=" + std::to_string(now.y()));
            last_ = now;
        }
        // false lets the Move event go on to the marker.
        return false;
    }

    std::vector<std::string> entries;

private:
    QPoint last_;
};

} // namespace

// ---- the window ------------------------------------------------------------

TEST_F(NavigatorTest, StartsVisibleWithNoStyleAnEmptyListAndSixZeroFields)
{
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(nav->Caption(), "Navigator / Editor");
    EXPECT_EQ(nav->QWidget::size(), QSize(122, 462));
    EXPECT_EQ(nav->pos(), QPoint(648, 68));
    EXPECT_TRUE(nav->windowFlags() & Qt::WindowStaysOnTopHint);

    std::vector<std::string> items;
    for (int i = 0; i < nav->ComboBox2->count(); ++i) items.push_back(nav->ComboBox2->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"LEDS/GAUGES", "MODELER", "LCD/Cockpits text"}));
    EXPECT_EQ(nav->ComboBox2->Text(), "NO STYLE SELECTED");
    EXPECT_EQ(nav->ComboBox2->ItemIndex(), -1);
    // Wider than the box, the text shows from "NO", not as "STYLE SELECTED".
    EXPECT_EQ(nav->ComboBox2->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(nav->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(nav->ListView1->headerItem()->text(0).toStdString(), "Item name :");
    EXPECT_EQ(nav->ListView1->columnWidth(0), 140);
    EXPECT_EQ(nav->id->Text(), "0");
    EXPECT_TRUE(nav->id->isReadOnly());
    // id and all six fields start at "0" and enabled, though no row is loaded.
    EXPECT_EQ(Fields(), Cells(6, "0"));
    EXPECT_EQ(FieldsEnabled(), std::vector<bool>(6, true));
    EXPECT_EQ(nav->Label6->text().toStdString(), "ACTIVATE");
    EXPECT_FALSE(nav->SpeedButton5->isEnabled());

    struct Bounds {
        TCSpinEdit* field;
        int min, max;
        QRect place;
    };
    for (const Bounds& b : {Bounds{nav->xpos, 0, 0, {8, 32, 41, 22}}, Bounds{nav->ypos, 0, 0, {64, 32, 41, 22}},
                            Bounds{nav->xpos2, 0, 10, {8, 72, 41, 22}}, Bounds{nav->ypos2, -1, 10, {64, 72, 41, 22}},
                            Bounds{nav->height, 0, 0, {8, 120, 41, 22}}, Bounds{nav->width, 0, 0, {64, 120, 41, 22}}}) {
        SCOPED_TRACE(b.field->objectName().toStdString());
        EXPECT_EQ(b.field->MinValue, b.min);
        EXPECT_EQ(b.field->MaxValue, b.max);
        EXPECT_EQ(b.field->Increment, 1);
        EXPECT_EQ(b.field->parentWidget(), nav->GroupBox2);
        EXPECT_EQ(b.field->geometry(), b.place);
    }
    // The quick-move cross: up, left, right, down around the disabled centre.
    EXPECT_EQ(nav->SpeedButton1->geometry(), QRect(48, 16, 23, 22));
    EXPECT_EQ(nav->SpeedButton2->geometry(), QRect(24, 40, 23, 22));
    EXPECT_EQ(nav->SpeedButton3->geometry(), QRect(72, 40, 23, 22));
    EXPECT_EQ(nav->SpeedButton4->geometry(), QRect(48, 64, 23, 22));
    EXPECT_EQ(nav->SpeedButton5->geometry(), QRect(48, 40, 23, 22));
}

// No style chosen yet: typed texts, a quick move and a step change only the fields.
TEST_F(NavigatorTest, BeforeAStyleIsChosenEditsChangeOnlyTheFields)
{
    const auto cells = Table(ItemStyle::Led);
    const auto places = MarkerPlaces();
    Type(nav->xpos, "77");
    Type(nav->ypos, "5");
    // SpeedButton3 moves right in a style, but here X keeps the typed "77".
    QTest::mouseClick(nav->SpeedButton3, Qt::LeftButton);
    StepUp(nav->xpos2);

    EXPECT_EQ(nav->xpos->Text(), "77");
    EXPECT_EQ(nav->ypos->Text(), "5");
    // X' stepped from 0 to 1 in the field only.
    EXPECT_EQ(nav->xpos2->Text(), "1");
    EXPECT_EQ(Table(ItemStyle::Led), cells);
    EXPECT_EQ(MarkerPlaces(), places);
    EXPECT_TRUE(dialogs.History().empty());
}

// ---- choosing a style ------------------------------------------------------------

TEST_F(NavigatorTest, ChoosingAStyleListsItsCaptionsAndSetsWhichFieldsAreEnabled)
{
    struct Case {
        int style;
        ItemStyle kind;
        std::vector<bool> enabled;   // X, Y, Height, Width, X', Y'
        bool primesZeroed;
    };
    // Modeler, then LCD, then LED, so each choice is made over a different one before it.
    const Case cases[] = {
        {1, ItemStyle::Modeler, {true, true, true, true, false, false}, true},
        {2, ItemStyle::Lcd, {true, true, false, false, true, true}, false},
        {0, ItemStyle::Led, {true, true, false, false, false, false}, true},
    };
    const auto lcd = Table(ItemStyle::Lcd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // id and every field are set first, so a choice that loaded a row or reset a field would
        // show.
        nav->id->SetText("9");
        for (TCSpinEdit* field : {nav->xpos, nav->ypos, nav->height, nav->width, nav->xpos2, nav->ypos2})
            field->SetText("5");

        ChooseStyle(c.style);

        const ItemTable table(c.kind);
        ASSERT_EQ(nav->ListView1->topLevelItemCount(), table.RowCount());
        for (int row = 0; row < table.RowCount(); ++row)
            EXPECT_EQ(nav->ListView1->topLevelItem(row)->text(0).toStdString(), table.Caption(row));
        // Choosing lists captions but selects no row and loads nothing: id keeps "9".
        EXPECT_TRUE(nav->ListView1->selectedItems().isEmpty());
        EXPECT_EQ(FieldsEnabled(), c.enabled);
        // X' and Y' are reset to "0" for LED and modeler; the LCD choice leaves them.
        const std::string prime = c.primesZeroed ? "0" : "5";
        EXPECT_EQ(Fields(), (Cells{"5", "5", "5", "5", prime, prime}));
        EXPECT_EQ(nav->id->Text(), "9");
    }
    EXPECT_EQ(Table(ItemStyle::Lcd), lcd);   // the "0" put into X' and Y' writes nothing
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, TypingIntoTheStyleBoxChoosesOnlyTheStyleItNamesExactly)
{
    ChooseStyle(1);
    QLineEdit* text = nav->ComboBox2->lineEdit();
    // Backspace takes the last letter from the chosen "MODELER"; "MODELE" names no style, so the
    // index goes to -1 and the list empties.
    QTest::keyClick(text, Qt::Key_Backspace);   // "MODELE"
    EXPECT_EQ(nav->ComboBox2->Text(), "MODELE");
    EXPECT_EQ(nav->ComboBox2->ItemIndex(), -1);
    EXPECT_EQ(nav->ListView1->topLevelItemCount(), 0);

    Type(nav->xpos, "8");   // no style: nothing is written
    // Row 0's Left cell keeps its Fill value, 20 + 0.
    EXPECT_EQ(Row(ItemStyle::Modeler, 0)[1], "20");

    // Typing "R" makes the text an exact style name again, which chooses it and fills the list.
    QTest::keyClicks(text, "R");
    EXPECT_EQ(nav->ComboBox2->ItemIndex(), 1);
    EXPECT_EQ(nav->ListView1->topLevelItemCount(), kModelerItemCount);
    EXPECT_EQ(nav->ComboBox2->count(), 3);   // typed texts never become items
}

TEST_F(NavigatorTest, AStyleChosenWhileTheTablesAreEmptyGivesAnEmptyList)
{
    // Only the LED table is emptied; choosing it lists nothing.
    ItemTable(ItemStyle::Led).Clear();
    ChooseStyle(0);
    EXPECT_EQ(nav->ListView1->topLevelItemCount(), 0);
    // With no row loaded, typing into X writes nowhere and shows no message.
    Type(nav->xpos, "3");
    EXPECT_TRUE(dialogs.History().empty());
}

// ---- loading and writing, by style ------------------------------------------------

TEST_F(NavigatorTest, ClickingAModelerRowLoadsItAndAQuickMoveWritesItAndReplacesTheMarkers)
{
    ChooseStyle(1);
    const auto cells = Table(ItemStyle::Modeler);
    ClickRow(3);   // "Leds", shown by mled

    EXPECT_EQ(nav->id->Text(), "3");
    // Row 3 holds {200, 100, 30, 50}: cell 1 shows in X and cell 0 in Y.
    EXPECT_EQ(Fields(), (Cells{"100", "200", "30", "50", "0", "0"}));
    EXPECT_EQ(Table(ItemStyle::Modeler), cells);

    // mgear is moved off its row's place; after the quick move its Left is 21 again, row 1's Left
    // (20 + 1), so a write re-places every modeler marker from its row.
    editor->mgear->SetLeft(600);   // re-placing covers every modeler marker
    // SpeedButton3 moves right by one: X 100 becomes 101, written into cell 1.
    QTest::mouseClick(nav->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(nav->xpos->Text(), "101");
    EXPECT_EQ(Row(ItemStyle::Modeler, 3), (Cells{"200", "101", "30", "50"}));
    // mled takes Left from X, Top from Y, and width and height from their cells.
    EXPECT_EQ(editor->mled->geometry(), QRect(101, 200, 50, 30));
    EXPECT_EQ(editor->mgear->Left(), 21);

    struct Move {
        QToolButton* button;
        Cells row;
    };
    // Left, up, down in turn: X back to 100, Y to 199, then Y back to 200; each step is one pixel
    // and each is written.
    for (const Move& m : {Move{nav->SpeedButton2, {"200", "100", "30", "50"}},
                          Move{nav->SpeedButton1, {"199", "100", "30", "50"}},
                          Move{nav->SpeedButton4, {"200", "100", "30", "50"}}}) {
        SCOPED_TRACE(m.button->objectName().toStdString());
        QTest::mouseClick(m.button, Qt::LeftButton);
        EXPECT_EQ(Row(ItemStyle::Modeler, 3), m.row);
        EXPECT_EQ(editor->mled->pos(), QPoint(StrToInt(m.row[1]), StrToInt(m.row[0])));
    }

    // Width and Height write cells 3 and 2 in the modeler style and resize mled.
    Type(nav->width, "70");
    Type(nav->height, "9");
    EXPECT_EQ(Row(ItemStyle::Modeler, 3), (Cells{"200", "100", "9", "70"}));
    EXPECT_EQ(editor->mled->size(), QSize(70, 9));
}

TEST_F(NavigatorTest, RowsWithoutAMarkerAreEditedOnlyHere)
{
    ChooseStyle(1);
    ClickRow(15);   // "Car damage 5"
    Type(nav->ypos, "321");
    // Only Top changes; the other cells keep row 15's Fill values 35, 20 and 55.
    EXPECT_EQ(Row(ItemStyle::Modeler, 15), (Cells{"321", "35", "20", "55"}));
}

TEST_F(NavigatorTest, TypingIntoYOfAnLedRowWritesEveryKeystrokeAndReplacesAllMarkers)
{
    ChooseStyle(0);
    // LED row 5 is {"15", "305"}; the four fields LEDs do not use show 0.
    ClickRow(5);
    EXPECT_EQ(Fields(), (Cells{"15", "305", "0", "0", "0", "0"}));

    Cells seen;
    for (const char* key : {"1", "2"}) {
        // help1 is moved away before each key; Top 300 afterwards is row 0's Y, so every keystroke
        // re-places all LED markers, not only the row's own.
        editor->help1->SetTop(1);
        // No Ctrl+A: the keys append to "305", giving "3051" then "30512", and each keystroke is
        // written.
        QTest::keyClicks(nav->ypos, key);
        seen.push_back(Row(ItemStyle::Led, 5)[1]);
        EXPECT_EQ(editor->help1->Top(), 300);
    }
    EXPECT_EQ(seen, (Cells{"3051", "30512"}));
    EXPECT_EQ(editor->help6->pos(), QPoint(15, 30512));
    EXPECT_EQ(Row(ItemStyle::Led, 5)[0], "15");
}

TEST_F(NavigatorTest, ClickingAnLcdRowPutsTheLcdMarkerAtItsScreenPlace)
{
    ChooseStyle(2);
    const auto cells = Table(ItemStyle::Lcd);
    // Row 12 loads X' and Y' from cells 2 and 3, and the LCD marker moves to its joined place
    // (312, 376) without any cell write.
    ClickRow(12);
    EXPECT_EQ(Fields(), (Cells{"31", "18", "0", "0", "2", "8"}));
    EXPECT_EQ(editor->lcdshp->geometry(), QRect(312, 376, 65, 17));
    EXPECT_EQ(Table(ItemStyle::Lcd), cells);

    // X 4 joined with X' 2 gives Left 42; the row's Y, X' and Y' stay.
    Type(nav->xpos, "4");
    EXPECT_EQ(Row(ItemStyle::Lcd, 12), (Cells{"4", "18", "2", "8"}));
    EXPECT_EQ(editor->lcdshp->pos(), QPoint(42, 376));
    // Y 100 joined with Y' 8 gives 1008, doubled to Top 2016.
    Type(nav->ypos, "100");
    EXPECT_EQ(editor->lcdshp->pos(), QPoint(42, 2016));
}

TEST_F(NavigatorTest, SteppingXPrimeOrYPrimeCarriesIntoXOrYAndBorrowsBack)
{
    struct Axis {
        const char* name;
        TCSpinEdit* prime;
        TCSpinEdit* whole;
        // Cells of the prime and the whole in the LCD row: X' 2 and X 0, Y' 3 and Y 1.
        int primeCell, wholeCell;
        const char* marker;
        int factor;   // the Top is twice the joined value
    };
    for (const Axis& a : {Axis{"X'", nav->xpos2, nav->xpos, 2, 0, "left", 1},
                          Axis{"Y'", nav->ypos2, nav->ypos, 3, 1, "top", 2}}) {
        SCOPED_TRACE(a.name);
        // Row 20 is reset each round, so both rounds start from 12 and 9.
        SetRow(ItemStyle::Lcd, 20, {"12", "12", "9", "9"});
        ChooseStyle(2);
        ClickRow(20);
        const std::string primeCell = "cell 20," + std::to_string(a.primeCell);
        const std::string wholeCell = "cell 20," + std::to_string(a.wholeCell);
        // Expected marker entry for a joined value, the whole's text followed by the prime's: "13"
        // and "10" give 1310, left=1310 on X and top=2620 on Y.
        const auto at = [&](int joined) { return std::string(a.marker) + "=" + std::to_string(a.factor * joined); };
        {
            LcdWriteLog log;
            // 9 to 10 carries: the whole becomes 13 and is written, the marker placed from 13 and
            // 10, then the prime becomes 1, is written, and the marker moves to 131.
            StepUp(a.prime);
            // The partner's handler runs first, with X' still at 10.
            EXPECT_EQ(log.entries, (std::vector<std::string>{wholeCell + "=13", at(1310), primeCell + "=1", at(131)}));
        }
        EXPECT_EQ(a.whole->Text(), "13");
        EXPECT_EQ(a.prime->Text(), "1");
        {
            LcdWriteLog log;
            // 1 to 0 borrows: the whole goes back to 12 and the marker to 120 with the prime still
            // 0, then the prime becomes 9, giving 129.
            StepDown(a.prime);
            EXPECT_EQ(log.entries, (std::vector<std::string>{wholeCell + "=12", at(120), primeCell + "=9", at(129)}));
        }
        EXPECT_EQ(a.whole->Text(), "12");
        EXPECT_EQ(a.prime->Text(), "9");

        // Typing "10" carries at once.
        Type(a.prime, "10");
        // Typed key by key, "1" then "10"; the "10" carries as a step does, turning 12 and 9 into
        // 13 and 1, both written.
        EXPECT_EQ(a.whole->Text(), "13");
        EXPECT_EQ(a.prime->Text(), "1");
        EXPECT_EQ(Row(ItemStyle::Lcd, 20)[a.wholeCell], "13");
        EXPECT_EQ(Row(ItemStyle::Lcd, 20)[a.primeCell], "1");
    }
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, PageUpAndPageDownChangeNoFieldCellOrMarker)
{
    // X' 9 and Y' 1 sit next to a carry and a borrow; a step of ten would
    // also run past the bounds of both.
    SetRow(ItemStyle::Lcd, 20, {"12", "12", "9", "1"});
    struct Case {
        int style;
        int row;
        std::vector<TCSpinEdit*> fields;
    };
    // Row loaded per style, LED 9, modeler 3 and LCD 20, with the fields that style enables.
    const Case cases[] = {
        {0, 9, {nav->xpos, nav->ypos}},
        {1, 3, {nav->xpos, nav->ypos, nav->height, nav->width}},
        {2, 20, {nav->xpos, nav->ypos, nav->xpos2, nav->ypos2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ChooseStyle(c.style);
        ClickRow(c.row);
        const Cells fields = Fields();
        const auto leds = Table(ItemStyle::Led);
        const auto modeler = Table(ItemStyle::Modeler);
        const auto lcd = Table(ItemStyle::Lcd);
        const auto markers = MarkerPlaces();
        const QPoint lcdMarker = editor->lcdshp->pos();
        for (TCSpinEdit* field : c.fields) {
            // Focus first, so the page keys reach the field.
            field->setFocus();
            // Up once and down twice, so a step of any size would leave a change behind.
            QTest::keyClick(field, Qt::Key_PageUp);
            QTest::keyClick(field, Qt::Key_PageDown);
            QTest::keyClick(field, Qt::Key_PageDown);
        }
        EXPECT_EQ(Fields(), fields);
        EXPECT_EQ(Table(ItemStyle::Led), leds);
        EXPECT_EQ(Table(ItemStyle::Modeler), modeler);
        EXPECT_EQ(Table(ItemStyle::Lcd), lcd);
        EXPECT_EQ(MarkerPlaces(), markers);
        EXPECT_EQ(editor->lcdshp->pos(), lcdMarker);
    }
    // The arrow keys still step by one.
    StepUp(nav->xpos2);
    // X' 9 to 10 carries: X 12 becomes 13 and X' becomes 1.
    EXPECT_EQ(Row(ItemStyle::Lcd, 20), (Cells{"13", "12", "1", "1"}));
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, ACarryOrBorrowFromAPartnerThatHoldsNoNumberWritesNothing)
{
    SetRow(ItemStyle::Lcd, 20, {"12", "12", "9", "1"});
    ChooseStyle(2);
    ClickRow(20);
    // Type with "" only selects X; Backspace then empties it.
    Type(nav->xpos, "");
    QTest::keyClick(nav->xpos, Qt::Key_Backspace);
    // Y holds "-", which is no number.
    Type(nav->ypos, "-");
    StepUp(nav->xpos2);     // 9 -> 10 would carry into the empty X
    StepDown(nav->ypos2);   // 1 -> 0 would borrow from "-"
    // The fields show the steps, X' 10 and Y' 0, but neither a carry nor a borrow was made.
    EXPECT_EQ(Fields(), (Cells{"", "-", "0", "0", "10", "0"}));
    // Nothing is written, not even the new primes.
    EXPECT_EQ(Row(ItemStyle::Lcd, 20), (Cells{"12", "12", "9", "1"}));
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, ALoadedZeroOrTenIsShownUnchangedAndTheStepsStopAtTheBounds)
{
    // X' 0 and Y' 10 are at the primes' two bounds.
    SetRow(ItemStyle::Lcd, 30, {"7", "4", "0", "10"});
    ChooseStyle(2);
    {
        LcdWriteLog log;
        ClickRow(30);
        // Loading places the marker without any cell write: "7" followed by "0" gives Left 70, "4"
        // followed by "10" gives 410, doubled to Top 820.
        EXPECT_EQ(log.entries, (std::vector<std::string>{"left=70", "top=820"}));
    }
    // The loaded 0 and 10 are shown as they are, with no carry or borrow.
    EXPECT_EQ(Fields(), (Cells{"7", "4", "0", "0", "0", "10"}));

    StepDown(nav->xpos2);   // clamped at 0: no change, nothing runs
    StepUp(nav->ypos2);     // clamped at 10
    EXPECT_EQ(Row(ItemStyle::Lcd, 30), (Cells{"7", "4", "0", "10"}));
    StepUp(nav->xpos2);
    // X' up to 1 is written and the marker's Left becomes 71.
    EXPECT_EQ(Row(ItemStyle::Lcd, 30), (Cells{"7", "4", "1", "10"}));
    EXPECT_EQ(editor->lcdshp->Left(), 71);
}

TEST_F(NavigatorTest, SwitchingFromTheLcdStyleZeroesXPrimeAndYPrimeAndWritesNothing)
{
    ChooseStyle(2);
    ClickRow(12);
    // X' is typed to 5 before the snapshot, so the check is only that leaving the LCD style writes
    // nothing.
    Type(nav->xpos2, "5");
    const auto lcd = Table(ItemStyle::Lcd);
    ChooseStyle(0);
    // Zeroed in the fields only.
    EXPECT_EQ(nav->xpos2->Text(), "0");
    EXPECT_EQ(nav->ypos2->Text(), "0");
    EXPECT_EQ(Table(ItemStyle::Lcd), lcd);
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, QuickMovesInTheLcdStyleAndSizesOutsideTheModelerStyleWriteNothing)
{
    ChooseStyle(2);
    ClickRow(12);
    const auto lcd = Table(ItemStyle::Lcd);
    // None of the four quick moves changes a field in the LCD style.
    for (QToolButton* button : {nav->SpeedButton1, nav->SpeedButton2, nav->SpeedButton3, nav->SpeedButton4})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Fields(), (Cells{"31", "18", "0", "0", "2", "8"}));
    // Height set in the LCD style writes nothing.
    nav->height->SetText("44");
    EXPECT_EQ(Table(ItemStyle::Lcd), lcd);

    ChooseStyle(0);
    ClickRow(1);
    const auto leds = Table(ItemStyle::Led);
    // Width outside the modeler style writes nothing either.
    nav->width->SetText("45");
    EXPECT_EQ(Table(ItemStyle::Led), leds);
}

TEST_F(NavigatorTest, AfterTheTablesAreRefilledAnEditWritesIntoTheRowOfTheSameIndex)
{
    ChooseStyle(0);
    ClickRow(4);
    // Every LED row becomes {"1", "2"} while row 4 is loaded; the fields keep the old values.
    Fill(ItemStyle::Led, [](int) { return Cells{"1", "2"}; });   // as an import or a project load does
    EXPECT_EQ(nav->xpos->Text(), "14");
    // Down moves Y from the field's 304 to 305 and writes only that cell into index 4 of the
    // refilled table, so X keeps "1".
    QTest::mouseClick(nav->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(Row(ItemStyle::Led, 4), (Cells{"1", "305"}));
    EXPECT_EQ(Row(ItemStyle::Led, 3), (Cells{"1", "2"}));
}

// ---- what the navigator keeps sound ------------------------------------------------

TEST_F(NavigatorTest, EveryClickOrKeyboardSelectionLoadsTheRowSoNoStaleValueIsWritten)
{
    ChooseStyle(0);
    ClickRow(2);
    // Two Down keys from row 2 select row 4, and keyboard selection loads like a click: id 4, X
    // 14.
    QTest::keyClick(nav->ListView1, Qt::Key_Down);
    QTest::keyClick(nav->ListView1, Qt::Key_Down);
    EXPECT_EQ(nav->id->Text(), "4");
    EXPECT_EQ(Fields()[0], "14");

    Type(nav->xpos, "99");
    // The write goes to the row now selected; row 2 keeps its Fill values.
    EXPECT_EQ(Row(ItemStyle::Led, 4), (Cells{"99", "304"}));
    EXPECT_EQ(Row(ItemStyle::Led, 2), (Cells{"12", "302"}));
}

TEST_F(NavigatorTest, AClickOnTheRowThatIdAlreadyShowsLoadsIt)
{
    // id starts at "0" with every field "0".
    ChooseStyle(0);
    // id and the clicked row are both 0, yet the row is loaded: the fields show 10 and 300, not 0.
    ClickRow(0);
    EXPECT_EQ(Fields()[0], "10");
    EXPECT_EQ(Fields()[1], "300");

    // After a style change id still shows the row edited before.
    ChooseStyle(1);
    ClickRow(0);
    EXPECT_EQ(nav->id->Text(), "0");
    // Modeler row 0 is {100, 20, 5, 40}: Left 20 shows in X, Top 100 in Y.
    EXPECT_EQ(Fields(), (Cells{"20", "100", "5", "40", "0", "0"}));
    QTest::mouseClick(nav->SpeedButton4, Qt::LeftButton);
    // Down: Y 100 becomes 101, written into cell 0.
    EXPECT_EQ(Row(ItemStyle::Modeler, 0), (Cells{"101", "20", "5", "40"}));
}

TEST_F(NavigatorTest, TextsThatAreNoIntegersStayInTheFieldWithoutAMessage)
{
    struct Case {
        int style;
        int row;
        TCSpinEdit* field;
        std::string text;
        ItemStyle kind;
    };
    // Each case picks a style, a row to load, a field and a text that no cell should take.
    const Case cases[] = {
        // Texts whose every prefix is no integer either, as typed key by key.
        {0, 5, nav->xpos, "", ItemStyle::Led},       {0, 5, nav->ypos, "-", ItemStyle::Led},
        {1, 3, nav->width, "", ItemStyle::Modeler},  {1, 3, nav->xpos, "a1", ItemStyle::Modeler},
        {2, 12, nav->xpos2, "", ItemStyle::Lcd},     {2, 12, nav->ypos, "+", ItemStyle::Lcd},
        {2, 12, nav->xpos, "-1", ItemStyle::Lcd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " '" + c.text + "'");
        ChooseStyle(c.style);
        ClickRow(c.row);
        const auto cells = Table(c.kind);
        const auto places = MarkerPlaces();
        Type(c.field, c.text);
        // Type with "" only selects; Backspace empties the field.
        if (c.text.empty()) QTest::keyClick(c.field, Qt::Key_Backspace);
        // The text stays as typed, with no number put in its place.
        EXPECT_EQ(c.field->Text(), c.text);
        EXPECT_EQ(Table(c.kind), cells);
        EXPECT_EQ(MarkerPlaces(), places);
    }
    EXPECT_TRUE(dialogs.History().empty());

    // Typing a number then writes it.
    ChooseStyle(0);
    ClickRow(5);
    Type(nav->xpos, "");
    QTest::keyClick(nav->xpos, Qt::Key_Backspace);
    // After the empty field, "-" is no number and "-7" is, so only "-7" is written.
    QTest::keyClicks(nav->xpos, "-7");
    EXPECT_EQ(Row(ItemStyle::Led, 5), (Cells{"-7", "305"}));
    // help6 shows LED row 5.
    EXPECT_EQ(editor->help6->Left(), -7);

    // While X' holds no number, a new X is written but the LCD marker stays:
    // it is never placed by X alone.
    ChooseStyle(2);
    ClickRow(12);
    Type(nav->xpos2, "");
    QTest::keyClick(nav->xpos2, Qt::Key_Backspace);
    Type(nav->xpos, "4");
    EXPECT_EQ(Row(ItemStyle::Lcd, 12), (Cells{"4", "18", "2", "8"}));
    // The LCD marker stays at row 12's place, (312, 376), while X' is empty.
    EXPECT_EQ(editor->lcdshp->pos(), QPoint(312, 376));
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, LcdValuesOutsideZeroTo255AreNeverWritten)
{
    // X 0 and Y 255 sit at the two ends of a byte.
    SetRow(ItemStyle::Lcd, 40, {"0", "255", "1", "0"});
    ChooseStyle(2);
    ClickRow(40);
    const QPoint place = editor->lcdshp->pos();

    StepDown(nav->ypos2);   // "0" to "-1": below a byte
    // Y' can go to -1 in the field, its spin minimum, but -1 is not written.
    EXPECT_EQ(nav->ypos2->Text(), "-1");
    EXPECT_EQ(Row(ItemStyle::Lcd, 40), (Cells{"0", "255", "1", "0"}));
    EXPECT_EQ(editor->lcdshp->pos(), place);

    // A carry or borrow that would take X or Y out of a byte is not made.
    StepDown(nav->xpos2);   // X' 1 -> 0 with X at 0
    // X' 0 is written but X stays 0, since a borrow would make it -1.
    EXPECT_EQ(Fields()[0], "0");
    EXPECT_EQ(Row(ItemStyle::Lcd, 40), (Cells{"0", "255", "0", "0"}));
    // Y' typed to 9 and written; stepping on to 10 would carry Y to 256.
    Type(nav->ypos2, "9");
    StepUp(nav->ypos2);     // Y' 9 -> 10 with Y at 255
    EXPECT_EQ(Fields()[1], "255");
    // Y' 10 is written without the carry.
    EXPECT_EQ(Row(ItemStyle::Lcd, 40), (Cells{"0", "255", "0", "10"}));

    Type(nav->xpos, "300");   // "3" and "30" are written, "300" is not
    // The cell keeps "30", the last typed value in range.
    EXPECT_EQ(Row(ItemStyle::Lcd, 40)[0], "30");
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(NavigatorTest, ATypedValueBeyondTheBoundsIsClampedWhenTheFieldIsLeft)
{
    SetRow(ItemStyle::Lcd, 20, {"12", "12", "9", "9"});
    ChooseStyle(2);
    ClickRow(20);
    // Typed "1" then "12": the row gets "12" while typing, above X''s maximum of 10.
    Type(nav->xpos2, "12");
    EXPECT_EQ(Row(ItemStyle::Lcd, 20)[2], "12");

    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(nav->xpos2, &leave);   // clamped to 10, which carries
    EXPECT_EQ(Fields()[0], "13");
    EXPECT_EQ(Fields()[4], "1");
    // The clamp writes as a step does: X 13 and X' 1.
    EXPECT_EQ(Row(ItemStyle::Lcd, 20), (Cells{"13", "12", "1", "9"}));
}

TEST_F(NavigatorTest, AQuickMoveOnAFieldThatIsNoIntegerShowsTheConversionError)
{
    ChooseStyle(0);
    ClickRow(5);
    // Typed key by key, so the "4" prefix is written to Y before "4x", which is not.
    Type(nav->ypos, "4x");
    // Registered before the click that shows the message.
    dialogs.ExpectMessage("'4x' is not a valid integer value");
    QTest::mouseClick(nav->SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(nav->ypos->Text(), "4x");
    // The row keeps "4": the quick move wrote nothing.
    EXPECT_EQ(Row(ItemStyle::Led, 5), (Cells{"15", "4"}));
}

TEST_F(NavigatorTest, EveryFieldShowsFiveDigitsAndASignWholeInItsDesignWidth)
{
    // Run on an X server too (navigator_fields_on_x), where the fonts are
    // those a user sees; the screenshot shows the fields.
    const std::vector<std::pair<TCSpinEdit*, const char*>> fields = {
        {nav->xpos, "-32768"}, {nav->ypos, "4205"}, {nav->xpos2, "10"},
        {nav->ypos2, "-1"},    {nav->height, "65535"}, {nav->width, "-88888"}};
    for (const auto& [field, text] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->SetText(text);
        EXPECT_EQ(field->size(), QSize(41, 22));
        const QLineEdit* edit = field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The line edit keeps two pixels at each side and one for the cursor.
        const int room = edit->width() - 5;
        // kWidestText must fit the room, and so must each sample text.
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(TCSpinEdit::kWidestText), room);
        EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text), room);
        // The line edit uses the navigator's pixel size, so the fit holds for the font shown.
        EXPECT_EQ(edit->font().pixelSize(), nav->font().pixelSize());
    }
    SaveScreenshot("navigator-fields");
}
