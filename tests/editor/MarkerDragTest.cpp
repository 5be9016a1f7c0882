// Dragging the markers: each move with the left button held puts the
// marker's corner under the pointer and writes its table row and the
// status bar; the release gives back the marker's colour. The pointer
// events enter through the main window, as a user's do.
#include "GuiTest.h"

#include "ui/TListView.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Marlinde;

namespace {

// The fills compared with BrushColor: kGreen while a drag holds a marker, kWhite the fill an LED
// marker gets back on release, kTeal the one a modeler marker gets back (see WritesOf).
const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

// Holds no state of its own: every helper works on the editor and main windows and the item tables
// that WindowsTest provides, so a test's only setup is the Fill it calls.
class MarkerDragTest : public WindowsTest {
protected:
    // Points given to MoveTo and ReleaseAt are in this widget's frame, the same frame as the
    // markers' pos(), so a move to (300, 200) is expected to leave a corner at exactly (300, 200).
    static QWidget* Canvas() { return editor->ScrollBox1->Canvas(); }

    // Fills a table with "7" in every value cell.
    static void Fill(ItemStyle style)
    {
        // Rows are appended, one per item of the style, so the table ends with ItemCount(style)
        // rows only if it started empty; each test calls this at most once per style.
        ItemTable table(style);
        for (int row = 0; row < ItemCount(style); ++row) {
            table.AppendRow();
            // At most four cells get "7", so the modeler table's fifth cell stays empty and
            // modeler rows read back as {..., "7", "7", ""}. No drag in these tests writes "7", so
            // a cell still holding it was not touched.
            for (int cell = 0; cell < 4 && cell < table.CellCount(); ++cell) table.SetCell(row, cell, "7");
        }
        SetItemCaptions(style);
    }

    void Press(const TShape* marker, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {})
    {
        // at is in the marker's own frame, {0, 0} being its corner. InMain maps it into the main
        // window and the event is sent there, so reaching the marker is left to the program's own
        // routing, as for a real click.
        QTest::mousePress(MainWindow(), button, keys, InMain(marker, at));
    }
    // Moves the pointer to a point of the picture area.
    void MoveTo(QPoint onCanvas, Qt::KeyboardModifiers keys = {})
    {
        // The move carries no button; a MoveTo with no left Press before it is expected to change
        // nothing (see MovingWithoutTheLeftButtonChangesNothing).
        QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, keys, InMain(Canvas(), onCanvas));
    }
    void ReleaseAt(QPoint onCanvas, Qt::MouseButton button = Qt::LeftButton)
    {
        // Always sent without modifiers, also after a Drag with keys, and at a canvas point, so
        // the release may land away from the marker.
        QTest::mouseRelease(MainWindow(), button, {}, InMain(Canvas(), onCanvas));
    }
    // Presses at the marker's corner and moves the corner to (left, top).
    void Drag(const TShape* marker, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        // Pressing at {0, 0} puts the pointer on the corner, so the point given to MoveTo is where
        // the corner should end; the modifiers go with both the press and the move.
        Press(marker, {0, 0}, Qt::LeftButton, keys);
        MoveTo(to, keys);
    }

    static std::vector<std::string> Panels()
    {
        // Order X, Y, style word: e.g. {"300", "200", "LED"} once help1 is dragged to (300, 200).
        return {main->XPosPanel->Text(), main->YPosPanel->Text(), main->StylePanel->Text()};
    }
    static std::vector<std::string> Row(ItemStyle style, int row)
    {
        // Reads every cell, the modeler's fifth included, through a new ItemTable, so each call
        // sees the table as it is now.
        const ItemTable table(style);
        std::vector<std::string> cells;
        for (int cell = 0; cell < table.CellCount(); ++cell) cells.push_back(table.Cell(row, cell));
        return cells;
    }
};

} // namespace

// LED rows take Left in cell 0 and Top in cell 1. Row 1 still holding "7" shows that only help1's
// own row 0 is written, and the size check shows the drag moves without resizing.
TEST_F(MarkerDragTest, DraggingAnLedMarkerWritesItsRowAndTheStatusBar)
{
    Fill(ItemStyle::Led);
    Drag(editor->help1, {300, 200});

    EXPECT_EQ(editor->help1->pos(), QPoint(300, 200));
    EXPECT_EQ(editor->help1->size(), QSize(13, 12));
    EXPECT_EQ(editor->help1->BrushColor(), kGreen);
    EXPECT_EQ(Row(ItemStyle::Led, 0), (std::vector<std::string>{"300", "200"}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"300", "200", "LED"}));
    EXPECT_EQ(Row(ItemStyle::Led, 1), (std::vector<std::string>{"7", "7"}));

    // The release is at the point of the last move, so neither place nor row change; only the fill
    // goes back from green to white.
    ReleaseAt({300, 200});
    EXPECT_EQ(editor->help1->BrushColor(), kWhite);
    EXPECT_EQ(editor->help1->pos(), QPoint(300, 200));
    EXPECT_EQ(Row(ItemStyle::Led, 0), (std::vector<std::string>{"300", "200"}));
}

// Unlike LED rows, a modeler row gets Top in cell 0 and Left in cell 1: a drag to (300, 200)
// writes {"200", "300"}. Cells 2 and 3 keep "7" and the fifth stays empty from Fill.
TEST_F(MarkerDragTest, DraggingAModelerMarkerWritesTopIntoTheFirstValueAndLeftIntoTheSecond)
{
    Fill(ItemStyle::Modeler);
    Drag(editor->mgear, {300, 200});
    EXPECT_EQ(editor->mgear->BrushColor(), kGreen);
    ReleaseAt({300, 200});

    EXPECT_EQ(Row(ItemStyle::Modeler, 1), (std::vector<std::string>{"200", "300", "7", "7", ""}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"300", "200", "MODELER"}));
    // A modeler marker goes back to teal, not to the LED markers' white.
    EXPECT_EQ(editor->mgear->BrushColor(), kTeal);
    EXPECT_EQ(Row(ItemStyle::Modeler, 2), (std::vector<std::string>{"7", "7", "7", "7", ""}));
}

TEST_F(MarkerDragTest, TheFirstMovePutsTheCornerUnderThePointer)
{
    Fill(ItemStyle::Modeler);
    // The press is 20 right of and 10 below mreal's corner, yet after the move to (533, 154) the
    // corner itself sits there: the press offset is not kept. Top 154 goes into cell 0 and Left
    // 533 into cell 1.
    Press(editor->mreal, {20, 10});
    MoveTo({512 + 21, 144 + 10});

    EXPECT_EQ(editor->mreal->pos(), QPoint(533, 154));
    EXPECT_EQ(Row(ItemStyle::Modeler, 10)[0], "154");
    EXPECT_EQ(Row(ItemStyle::Modeler, 10)[1], "533");
}

TEST_F(MarkerDragTest, EveryMoveOfADragIsWritten)
{
    Fill(ItemStyle::Led);
    Press(editor->rev1, {0, 0});
    // The third step goes back up and left, so the row must follow each move, not only grow.
    for (const QPoint step : {QPoint(250, 290), QPoint(260, 300), QPoint(100, 120)}) {
        MoveTo(step);
        EXPECT_EQ(Row(ItemStyle::Led, 9), (std::vector<std::string>{std::to_string(step.x()), std::to_string(step.y())}));
        EXPECT_EQ(main->XPosPanel->Text(), std::to_string(step.x()));
    }
    ReleaseAt({100, 120});
}

TEST_F(MarkerDragTest, MovingWithoutTheLeftButtonChangesNothing)
{
    Fill(ItemStyle::Led);
    // NoButton only hovers; right and middle get a real press and release. help2 starts at (488,
    // 400) and the panels start empty, so each round also checks that no earlier round wrote
    // anything.
    for (const Qt::MouseButton button : {Qt::NoButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        if (button != Qt::NoButton) Press(editor->help2, {2, 2}, button);
        MoveTo({300, 200});
        MoveTo({310, 210});
        if (button != Qt::NoButton) ReleaseAt({310, 210}, button);

        EXPECT_EQ(editor->help2->pos(), QPoint(488, 400));
        EXPECT_EQ(editor->help2->BrushColor(), kWhite);
        EXPECT_EQ(Row(ItemStyle::Led, 1), (std::vector<std::string>{"7", "7"}));
        EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", ""}));
    }
}

TEST_F(MarkerDragTest, ShiftCtrlAndAltMakeNoDifference)
{
    Fill(ItemStyle::Led);
    for (const Qt::KeyboardModifiers keys :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)}) {
        SCOPED_TRACE(keys.toInt());
        // Puts help3 back at its starting bounds, so each round's drag starts away from (250,
        // 150); without it every round after the first would already start where it should end.
        editor->help3->SetBounds(488, 416, 13, 12);
        Drag(editor->help3, {250, 150}, keys);
        ReleaseAt({250, 150});
        EXPECT_EQ(editor->help3->pos(), QPoint(250, 150));
        EXPECT_EQ(Row(ItemStyle::Led, 2), (std::vector<std::string>{"250", "150"}));
    }
}

TEST_F(MarkerDragTest, GaugesShowTheStyleWordOfLeds)
{
    Fill(ItemStyle::Led);
    // gear and damage are LED-kind markers with rows 7 and 28, the rows checked after the loop.
    for (TShape* gauge : {editor->gear, editor->damage}) {
        SCOPED_TRACE(gauge->objectName().toStdString());
        // Cleared first, so the "LED" checked must come from this drag and not from the one
        // before.
        main->StylePanel->SetText("");
        Drag(gauge, {100, 100});
        ReleaseAt({100, 100});
        EXPECT_EQ(main->StylePanel->Text(), "LED");
    }
    EXPECT_EQ(Row(ItemStyle::Led, 7), (std::vector<std::string>{"100", "100"}));
    EXPECT_EQ(Row(ItemStyle::Led, 28), (std::vector<std::string>{"100", "100"}));
}

TEST_F(MarkerDragTest, AMarkerDraggedPastTheCornerWritesNegativeTexts)
{
    Fill(ItemStyle::Led);
    // (-4, -4) is above and left of the picture area; the written texts keep the minus sign.
    Drag(editor->op1, {-4, -4});
    ReleaseAt({-4, -4});
    EXPECT_EQ(Row(ItemStyle::Led, 17), (std::vector<std::string>{"-4", "-4"}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"-4", "-4", "LED"}));
}

TEST_F(MarkerDragTest, BeforeAnyItemDataTheMarkerMovesButNoRowIsCreated)
{
    // No Fill: both tables have no rows. The drag still moves mflag and writes the panels, but
    // appends no row to write into.
    Drag(editor->mflag, {40, 30});
    ReleaseAt({40, 30});
    EXPECT_EQ(editor->mflag->pos(), QPoint(40, 30));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"40", "30", "MODELER"}));
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).RowCount(), 0);
    EXPECT_EQ(ItemTable(ItemStyle::Led).RowCount(), 0);
}

TEST_F(MarkerDragTest, TheMarkerKeepsThePointerUntilTheReleaseWhereverItGoes)
{
    Fill(ItemStyle::Led);
    // Pressed at (3, 3) inside incar, and the first move goes to a canvas point, so the drag is
    // under way before the pointer leaves the editor.
    Press(editor->incar, {3, 3});
    MoveTo({100, 50});
    // Far outside the editor window, over the main window's tool bar.
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, QPoint(5, 5));
    // Whatever place the move far outside gave the marker is kept: the next line checks its corner
    // sits right under (5, 5) of the main window, and the release must leave it and its row there.
    const QPoint last = editor->incar->pos();
    EXPECT_EQ(editor->incar->mapTo(main, QPoint(0, 0)), QPoint(5, 5));
    // The release is at the same main-window point, outside the editor, and still ends the drag:
    // the fill goes back to white.
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, QPoint(5, 5));

    EXPECT_EQ(editor->incar->BrushColor(), kWhite);
    EXPECT_EQ(editor->incar->pos(), last);
    EXPECT_EQ(Row(ItemStyle::Led, 22), (std::vector<std::string>{std::to_string(last.x()), std::to_string(last.y())}));
}

TEST_F(MarkerDragTest, APressThatTakesNoDraggableMarkerStartsNothing)
{
    Fill(ItemStyle::Led);
    // Each case sets something up, then presses at a canvas point over the corner of a marker that
    // must stay where it is.
    const struct {
        const char* what;
        std::function<void()> prepare;
        QPoint press;   // on the picture area, over the marker's corner
        TShape* marker; // what stays where it was, with its row
        QPoint home;
        int row;
    } cases[] = {
        {"the LCD marker over another marker", [] { editor->lcdshp->SetBounds(480, 380, 65, 17); }, {490, 386},
         editor->help1, {488, 384}, 0},
        {"a hidden marker", [] { editor->help4->hide(); }, {490, 434}, editor->help4, {488, 432}, 3},
    };
    // The cases run in turn on the same windows, so the LCD marker still covers help1 in the
    // second case. lcd is read after prepare, so the first case also checks that the LCD marker is
    // not dragged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const QPoint lcd = editor->lcdshp->pos();
        // Pressed at a canvas point rather than through Press: the point lies over the LCD marker
        // covering help1's corner at (488, 384), or over hidden help4's place.
        QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(Canvas(), c.press));
        MoveTo({200, 100});
        ReleaseAt({200, 100});

        EXPECT_EQ(c.marker->pos(), c.home);
        EXPECT_EQ(editor->lcdshp->pos(), lcd);
        EXPECT_EQ(Row(ItemStyle::Led, c.row), (std::vector<std::string>{"7", "7"}));
        // Panels still empty show that no drag started in either case.
        EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", ""}));
    }
}

TEST_F(MarkerDragTest, ADragKeepsTheStackingOrder)
{
    // help1 comes before mreal: dragged onto it, it passes beneath.
    Drag(editor->help1, {520, 150});
    ReleaseAt({520, 150});
    // (522, 152) lies inside help1's new bounds from (520, 150); childAt gives the topmost child
    // there, so getting mreal means the drag did not raise help1 above it.
    EXPECT_EQ(Canvas()->childAt(522, 152), editor->mreal);
}

TEST_F(MarkerDragTest, WithTheBoxScrolledPositionsStayThoseOfThePicture)
{
    Fill(ItemStyle::Led);
    // Moving mflag far right widens the canvas; processEvents lets the scroll box take the new
    // size before its bar range is read.
    editor->mflag->SetLeft(1200);   // widens the picture area
    QApplication::processEvents();
    QScrollBar* bar = editor->ScrollBox1->horizontalScrollBar();
    // A maximum of 100 or less would clamp setValue, and the box would not be scrolled by the 100
    // the checks assume.
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(100);

    // InMain maps through the scrolled canvas, so (300, 200) is a picture point. The expected 300
    // in pos, row and panel shows that all three are picture coordinates, not ones shifted by the
    // scroll.
    Drag(editor->rev2, {300, 200});
    ReleaseAt({300, 200});
    EXPECT_EQ(editor->rev2->pos(), QPoint(300, 200));
    EXPECT_EQ(Row(ItemStyle::Led, 10), (std::vector<std::string>{"300", "200"}));
    EXPECT_EQ(main->XPosPanel->Text(), "300");
}

namespace {

// The 40 draggable markers as the editor window's design lists them: the
// marker, its kind and its row in its kind's table.
struct DraggableMarker {
    // objectName of a direct child of the canvas, looked up with findChild.
    const char* name;
    ItemStyle kind;
    // Row in the kind's table; entries are not in row order, help7 having row 6 but coming after
    // damage.
    int row;
};

// Entry i must name the same marker as kHandlerPairs[i]; the handler test asserts this name by
// name.
const DraggableMarker kDraggableMarkers[] = {
    {"help1", ItemStyle::Led, 0},       {"help2", ItemStyle::Led, 1},      {"help3", ItemStyle::Led, 2},
    {"help4", ItemStyle::Led, 3},       {"help5", ItemStyle::Led, 4},      {"help6", ItemStyle::Led, 5},
    {"gear", ItemStyle::Led, 7},        {"ghelp", ItemStyle::Led, 8},      {"rev1", ItemStyle::Led, 9},
    {"rev2", ItemStyle::Led, 10},       {"rev3", ItemStyle::Led, 11},      {"rev4", ItemStyle::Led, 12},
    {"prob1", ItemStyle::Led, 13},      {"prob2", ItemStyle::Led, 14},     {"prob3", ItemStyle::Led, 15},
    {"prob4", ItemStyle::Led, 16},      {"op1", ItemStyle::Led, 17},       {"op2", ItemStyle::Led, 18},
    {"op3", ItemStyle::Led, 19},        {"op4", ItemStyle::Led, 20},       {"op5", ItemStyle::Led, 21},
    {"incar", ItemStyle::Led, 22},      {"ops", ItemStyle::Led, 23},       {"pitled", ItemStyle::Led, 24},
    {"det1", ItemStyle::Led, 25},       {"det2", ItemStyle::Led, 26},      {"det3", ItemStyle::Led, 27},
    {"damage", ItemStyle::Led, 28},     {"help7", ItemStyle::Led, 6},      {"mgearh", ItemStyle::Modeler, 2},
    {"mgear", ItemStyle::Modeler, 1},   {"mreal", ItemStyle::Modeler, 10}, {"mflag", ItemStyle::Modeler, 21},
    {"mhelp", ItemStyle::Modeler, 0},   {"mpit", ItemStyle::Modeler, 5},   {"mdiflvl", ItemStyle::Modeler, 4},
    {"mled", ItemStyle::Modeler, 3},    {"mdet", ItemStyle::Modeler, 6},   {"mlcd", ItemStyle::Modeler, 8},
    {"mreplay", ItemStyle::Modeler, 9},
};

// What a drag writes, by kind: the table, the cell that gets Top (written
// first) and the one that gets Left (written next), the status word and the
// fill after the release.
struct KindWrites {
    ItemStyle table;
    // Cell that gets Top, written first: 1 for LED rows, 0 for modeler rows.
    int topCell;
    int leftCell;
    const char* word;
    // Fill the marker has after the release.
    QColor idle;
};

KindWrites WritesOf(ItemStyle kind)
{
    // Anything that is not Led gets the modeler values; each kind in kDraggableMarkers is Led or
    // Modeler.
    if (kind == ItemStyle::Led) return {ItemStyle::Led, 1, 0, "LED", kWhite};
    return {ItemStyle::Modeler, 0, 1, "MODELER", kTeal};
}

std::string Write(ItemStyle table, int row, int cell, const std::string& text)
{
    // Formats expected and logged writes alike: Write(Led, 0, 1, "-50") gives "LED row 0 cell 1 :=
    // -50".
    const char* name = table == ItemStyle::Led ? "LED" : table == ItemStyle::Modeler ? "modeler" : "LCD";
    return std::string(name) + " row " + std::to_string(row) + " cell " + std::to_string(cell) + " := " + text;
}

} // namespace

TEST_F(MarkerDragTest, EachOfThe40MarkersWritesItsOwnRowOfItsOwnTable)
{
    // Every cell write of the three tables, in order.
    std::vector<std::string> writes;
    // All three tables are filled and watched, the LCD one too, so a write into the wrong table
    // shows in writes. Connecting after Fill keeps Fill's own writes out of the log.
    for (const ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) {
        Fill(style);
        TListView* view = ItemTable(style).View();
        // View column 0 holds the caption, so column - 1 is the value cell: a change in column 2
        // is logged as cell 1.
        QObject::connect(view, &QTreeWidget::itemChanged, view, [&writes, style, view](QTreeWidgetItem* item, int column) {
            writes.push_back(Write(style, view->indexOfTopLevelItem(item), column - 1,
                                   item->text(column).toStdString()));
        });
    }

    int i = 0;
    for (const DraggableMarker& design : kDraggableMarkers) {
        SCOPED_TRACE(design.name);
        // Direct children only, so a widget of the same name deeper inside the canvas is not
        // taken.
        auto* marker = Canvas()->findChild<TShape*>(design.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(marker, nullptr);
        const KindWrites kind = WritesOf(design.kind);
        // Above and left of the picture, so that a dragged marker covers
        // none of those still to come; Left and Top differ from each other
        // and from every other marker's.
        const QPoint to(-3 - i, -50 - 2 * i);
        ++i;
        const std::string left = std::to_string(to.x());
        const std::string top = std::to_string(to.y());

        // Cleared per marker, so the check sees only this drag's writes.
        writes.clear();
        Drag(marker, to);
        EXPECT_EQ(marker->pos(), to);
        EXPECT_EQ(marker->BrushColor(), kGreen);
        // Exactly two writes, in this order: Top into topCell, then Left into leftCell, both in
        // the marker's own row.
        EXPECT_EQ(writes, (std::vector<std::string>{Write(kind.table, design.row, kind.topCell, top),
                                                     Write(kind.table, design.row, kind.leftCell, left)}));
        EXPECT_EQ(Panels(), (std::vector<std::string>{left, top, kind.word}));

        ReleaseAt(to);
        EXPECT_EQ(marker->BrushColor(), kind.idle);
        EXPECT_EQ(marker->pos(), to);
        // Still two: the release writes no cell.
        EXPECT_EQ(writes.size(), 2u);
    }
    // Counts the markers dragged, so a shorter table fails here.
    EXPECT_EQ(i, 40);
}

namespace {

// Each marker's named pair of pointer handlers, which code may run as the
// marker's own events do.
struct HandlerPair {
    const char* name;
    // Called with the marker as sender, a shift state and a point in the marker's frame.
    void (Teditor::*move)(QObject*, TShiftState, int, int);
    void (Teditor::*up)(QObject*, TMouseButton, TShiftState, int, int);
};

// Same order as kDraggableMarkers, which the test below asserts entry by entry.
const HandlerPair kHandlerPairs[] = {
    {"help1", &Teditor::help1MouseMove, &Teditor::help1MouseUp},
    {"help2", &Teditor::help2MouseMove, &Teditor::help2MouseUp},
    {"help3", &Teditor::help3MouseMove, &Teditor::help3MouseUp},
    {"help4", &Teditor::help4MouseMove, &Teditor::help4MouseUp},
    {"help5", &Teditor::help5MouseMove, &Teditor::help5MouseUp},
    {"help6", &Teditor::help6MouseMove, &Teditor::help6MouseUp},
    {"gear", &Teditor::gearMouseMove, &Teditor::gearMouseUp},
    {"ghelp", &Teditor::ghelpMouseMove, &Teditor::ghelpMouseUp},
    {"rev1", &Teditor::rev1MouseMove, &Teditor::rev1MouseUp},
    {"rev2", &Teditor::rev2MouseMove, &Teditor::rev2MouseUp},
    {"rev3", &Teditor::rev3MouseMove, &Teditor::rev3MouseUp},
    {"rev4", &Teditor::rev4MouseMove, &Teditor::rev4MouseUp},
    {"prob1", &Teditor::prob1MouseMove, &Teditor::prob1MouseUp},
    {"prob2", &Teditor::prob2MouseMove, &Teditor::prob2MouseUp},
    {"prob3", &Teditor::prob3MouseMove, &Teditor::prob3MouseUp},
    {"prob4", &Teditor::prob4MouseMove, &Teditor::prob4MouseUp},
    {"op1", &Teditor::op1MouseMove, &Teditor::op1MouseUp},
    {"op2", &Teditor::op2MouseMove, &Teditor::op2MouseUp},
    {"op3", &Teditor::op3MouseMove, &Teditor::op3MouseUp},
    {"op4", &Teditor::op4MouseMove, &Teditor::op4MouseUp},
    {"op5", &Teditor::op5MouseMove, &Teditor::op5MouseUp},
    {"incar", &Teditor::incarMouseMove, &Teditor::incarMouseUp},
    {"ops", &Teditor::opsMouseMove, &Teditor::opsMouseUp},
    {"pitled", &Teditor::pitledMouseMove, &Teditor::pitledMouseUp},
    {"det1", &Teditor::det1MouseMove, &Teditor::det1MouseUp},
    {"det2", &Teditor::det2MouseMove, &Teditor::det2MouseUp},
    {"det3", &Teditor::det3MouseMove, &Teditor::det3MouseUp},
    {"damage", &Teditor::damageMouseMove, &Teditor::damageMouseUp},
    {"help7", &Teditor::help7MouseMove, &Teditor::help7MouseUp},
    {"mgearh", &Teditor::mgearhMouseMove, &Teditor::mgearhMouseUp},
    {"mgear", &Teditor::mgearMouseMove, &Teditor::mgearMouseUp},
    {"mreal", &Teditor::mrealMouseMove, &Teditor::mrealMouseUp},
    {"mflag", &Teditor::mflagMouseMove, &Teditor::mflagMouseUp},
    {"mhelp", &Teditor::mhelpMouseMove, &Teditor::mhelpMouseUp},
    {"mpit", &Teditor::mpitMouseMove, &Teditor::mpitMouseUp},
    {"mdiflvl", &Teditor::mdiflvlMouseMove, &Teditor::mdiflvlMouseUp},
    {"mled", &Teditor::mledMouseMove, &Teditor::mledMouseUp},
    {"mdet", &Teditor::mdetMouseMove, &Teditor::mdetMouseUp},
    {"mlcd", &Teditor::mlcdMouseMove, &Teditor::mlcdMouseUp},
    {"mreplay", &Teditor::mreplayMouseMove, &Teditor::mreplayMouseUp},
};

} // namespace

TEST_F(MarkerDragTest, EachNamedHandlerPairDragsAndReleasesItsOwnMarkerOnly)
{
    Fill(ItemStyle::Led);
    Fill(ItemStyle::Modeler);
    // Sizes are compared first, since the loop indexes both tables with the same i.
    ASSERT_EQ(std::size(kHandlerPairs), std::size(kDraggableMarkers));
    for (std::size_t i = 0; i < std::size(kHandlerPairs); ++i) {
        const HandlerPair& pair = kHandlerPairs[i];
        const DraggableMarker& design = kDraggableMarkers[i];
        SCOPED_TRACE(pair.name);
        ASSERT_STREQ(pair.name, design.name);
        auto* marker = Canvas()->findChild<TShape*>(pair.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(marker, nullptr);
        const KindWrites kind = WritesOf(design.kind);
        std::vector<QRect> before;
        // Geometries before the handler; AllMarkers is read again below and compared index by
        // index, so its order must be the same both times.
        for (const TShape* each : editor->AllMarkers()) before.push_back(each->geometry());
        const QPoint from = marker->pos();

        (editor->*pair.move)(marker, TShiftState(ssLeft), 5, 7);
        // The handler got (5, 7) in the marker's frame with the left button in the shift state, so
        // the corner moves by (5, 7), just as a move event would put the corner under the pointer.
        const QPoint to = from + QPoint(5, 7);
        EXPECT_EQ(marker->pos(), to);
        EXPECT_EQ(marker->BrushColor(), kGreen);
        const std::vector<std::string> row = Row(kind.table, design.row);
        // Top and Left land in the cells of the marker's kind, as in a drag made of events.
        EXPECT_EQ(row[static_cast<std::size_t>(kind.topCell)], std::to_string(to.y()));
        EXPECT_EQ(row[static_cast<std::size_t>(kind.leftCell)], std::to_string(to.x()));
        EXPECT_EQ(Panels(), (std::vector<std::string>{std::to_string(to.x()), std::to_string(to.y()), kind.word}));
        const std::vector<TShape*> all = editor->AllMarkers();
        for (std::size_t m = 0; m < all.size(); ++m) {
            SCOPED_TRACE(all[m]->objectName().toStdString());
            // Every other marker keeps its geometry: a handler moves only the marker it is named
            // for.
            if (all[m] != marker) {
                EXPECT_EQ(all[m]->geometry(), before[m]);
            }
        }

        (editor->*pair.up)(marker, TMouseButton::mbLeft, TShiftState(), 0, 0);
        // The up handler with the left button gives back the idle fill and leaves the place the
        // move gave.
        EXPECT_EQ(marker->BrushColor(), kind.idle);
        EXPECT_EQ(marker->pos(), to);
    }
}
