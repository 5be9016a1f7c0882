// Dragging the markers: each move with the left button held puts the
// marker's corner under the pointer and writes its table row and the
// status bar; the release gives back the marker's colour. The pointer
// events enter through the main window, as a user's do.
#include "GuiTest.h"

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

using namespace Marlinde;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

class MarkerDragTest : public WindowsTest {
protected:
    static QWidget* Canvas() { return editor->ScrollBox1->Canvas(); }

    // Fills a table with "7" in every value cell.
    static void Fill(ItemStyle style)
    {
        ItemTable table(style);
        for (int row = 0; row < ItemCount(style); ++row) {
            table.AppendRow();
            for (int cell = 0; cell < 4 && cell < table.CellCount(); ++cell) table.SetCell(row, cell, "7");
        }
        SetItemCaptions(style);
    }

    void Press(const TShape* marker, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(MainWindow(), button, keys, InMain(marker, at));
    }
    // Moves the pointer to a point of the picture area.
    void MoveTo(QPoint onCanvas, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, keys, InMain(Canvas(), onCanvas));
    }
    void ReleaseAt(QPoint onCanvas, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(MainWindow(), button, {}, InMain(Canvas(), onCanvas));
    }
    // Presses at the marker's corner and moves the corner to (left, top).
    void Drag(const TShape* marker, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Press(marker, {0, 0}, Qt::LeftButton, keys);
        MoveTo(to, keys);
    }

    static std::vector<std::string> Panels()
    {
        return {main->XPosPanel->Text(), main->YPosPanel->Text(), main->StylePanel->Text()};
    }
    static std::vector<std::string> Row(ItemStyle style, int row)
    {
        const ItemTable table(style);
        std::vector<std::string> cells;
        for (int cell = 0; cell < table.CellCount(); ++cell) cells.push_back(table.Cell(row, cell));
        return cells;
    }
};

} // namespace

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

    ReleaseAt({300, 200});
    EXPECT_EQ(editor->help1->BrushColor(), kWhite);
    EXPECT_EQ(editor->help1->pos(), QPoint(300, 200));
    EXPECT_EQ(Row(ItemStyle::Led, 0), (std::vector<std::string>{"300", "200"}));
}

TEST_F(MarkerDragTest, DraggingAModelerMarkerWritesTopIntoTheFirstValueAndLeftIntoTheSecond)
{
    Fill(ItemStyle::Modeler);
    Drag(editor->mgear, {300, 200});
    EXPECT_EQ(editor->mgear->BrushColor(), kGreen);
    ReleaseAt({300, 200});

    EXPECT_EQ(Row(ItemStyle::Modeler, 1), (std::vector<std::string>{"200", "300", "7", "7", ""}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"300", "200", "MODELER"}));
    EXPECT_EQ(editor->mgear->BrushColor(), kTeal);
    EXPECT_EQ(Row(ItemStyle::Modeler, 2), (std::vector<std::string>{"7", "7", "7", "7", ""}));
}

TEST_F(MarkerDragTest, TheFirstMovePutsTheCornerUnderThePointer)
{
    Fill(ItemStyle::Modeler);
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
    for (TShape* gauge : {editor->gear, editor->damage}) {
        SCOPED_TRACE(gauge->objectName().toStdString());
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
    Drag(editor->op1, {-4, -4});
    ReleaseAt({-4, -4});
    EXPECT_EQ(Row(ItemStyle::Led, 17), (std::vector<std::string>{"-4", "-4"}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"-4", "-4", "LED"}));
}

TEST_F(MarkerDragTest, BeforeAnyItemDataTheMarkerMovesButNoRowIsCreated)
{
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
    Press(editor->incar, {3, 3});
    MoveTo({100, 50});
    // Far outside the editor window, over the main window's tool bar.
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {}, QPoint(5, 5));
    const QPoint last = editor->incar->pos();
    EXPECT_EQ(editor->incar->mapTo(main, QPoint(0, 0)), QPoint(5, 5));
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, QPoint(5, 5));

    EXPECT_EQ(editor->incar->BrushColor(), kWhite);
    EXPECT_EQ(editor->incar->pos(), last);
    EXPECT_EQ(Row(ItemStyle::Led, 22), (std::vector<std::string>{std::to_string(last.x()), std::to_string(last.y())}));
}

TEST_F(MarkerDragTest, APressOnTheLcdMarkerStartsNothingEvenOverAnotherMarker)
{
    Fill(ItemStyle::Led);
    editor->lcdshp->SetBounds(480, 380, 65, 17);   // covers help1's corner
    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(Canvas(), {490, 386}));
    MoveTo({200, 100});
    ReleaseAt({200, 100});

    EXPECT_EQ(editor->help1->pos(), QPoint(488, 384));
    EXPECT_EQ(editor->lcdshp->pos(), QPoint(480, 380));
    EXPECT_EQ(Row(ItemStyle::Led, 0), (std::vector<std::string>{"7", "7"}));
    EXPECT_EQ(Panels(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(MarkerDragTest, ADragKeepsTheStackingOrder)
{
    // help1 comes before mreal: dragged onto it, it passes beneath.
    Drag(editor->help1, {520, 150});
    ReleaseAt({520, 150});
    EXPECT_EQ(Canvas()->childAt(522, 152), editor->mreal);
}

TEST_F(MarkerDragTest, AHiddenMarkerCannotBeDragged)
{
    Fill(ItemStyle::Led);
    editor->help4->hide();
    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(Canvas(), {490, 434}));
    MoveTo({100, 100});
    ReleaseAt({100, 100});
    EXPECT_EQ(editor->help4->pos(), QPoint(488, 432));
    EXPECT_EQ(Row(ItemStyle::Led, 3), (std::vector<std::string>{"7", "7"}));
}

TEST_F(MarkerDragTest, WithTheBoxScrolledPositionsStayThoseOfThePicture)
{
    Fill(ItemStyle::Led);
    editor->mflag->SetLeft(1200);   // widens the picture area
    QApplication::processEvents();
    QScrollBar* bar = editor->ScrollBox1->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(100);

    Drag(editor->rev2, {300, 200});
    ReleaseAt({300, 200});
    EXPECT_EQ(editor->rev2->pos(), QPoint(300, 200));
    EXPECT_EQ(Row(ItemStyle::Led, 10), (std::vector<std::string>{"300", "200"}));
    EXPECT_EQ(main->XPosPanel->Text(), "300");
}
