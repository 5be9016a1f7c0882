// Placing the markers from the tables.
#include "GuiTest.h"

#include "core/Exceptions.h"
#include "model/MarkerTable.h"
#include "ui/TShape.h"
#include "ui/WidgetLimits.h"
#include "windows/ItemTables.h"
#include "windows/PlaceShapes.h"
#include "windows/Teditor.h"

#include <gtest/gtest.h>

using namespace Marlinde;

namespace {

// Each test runs against the editor window reached through `editor`, and shapes are placed from
// the item tables with PlaceShapes.
class PlaceShapesTest : public WindowsTest {
protected:
    // A full table whose row i holds the texts made by `cells`.
    static void Fill(ItemStyle style, const std::function<std::vector<std::string>(int)>& cells)
    {
        // Clear comes before the appends so that the rows built here are numbered from 0 and the
        // loop counter can serve as the row index for SetCell.
        ItemTable table(style);
        table.Clear();
        for (int row = 0; row < ItemCount(style); ++row) {
            table.AppendRow();
            const std::vector<std::string> texts = cells(row);
            for (std::size_t cell = 0; cell < texts.size(); ++cell)
                table.SetCell(row, static_cast<int>(cell), texts[cell]);
        }
        SetItemCaptions(style);
    }
};

} // namespace

TEST_F(PlaceShapesTest, LedMarkersTakeLeftFromTheFirstValueAndTopFromTheSecond)
{
    // Row i gets left 10+i and top 300+i. For example, row 3 holds "13" and "303" and its marker
    // must land at (13, 303).
    Fill(ItemStyle::Led, [](int row) { return std::vector<std::string>{std::to_string(10 + row), std::to_string(300 + row)}; });
    PlaceShapes(ItemStyle::Led);
    for (int row = 0; row < kLedItemCount; ++row) {
        SCOPED_TRACE(row);
        const TShape* marker = editor->Marker(ItemStyle::Led, row);
        EXPECT_EQ(marker->pos(), QPoint(10 + row, 300 + row));
    }
    EXPECT_EQ(editor->damage->size(), QSize(20, 41));   // LED sizes never come from the table
}

TEST_F(PlaceShapesTest, ModelerMarkersTakeTopLeftHeightAndWidthAndRowsWithoutMarkerAreNotRead)
{
    Fill(ItemStyle::Modeler, [](int row) {
        // These rows are filled with text that cannot be converted. A read of any of them would
        // raise EConvertError and end the test, so passing shows that PlaceShapes skips the rows
        // that have no marker.
        if (row == 7 || (row >= 11 && row <= 20)) return std::vector<std::string>{"junk", "", "x", "?"};
        return std::vector<std::string>{std::to_string(100 + row), std::to_string(20 + row), "5", "9"};
    });
    PlaceShapes(ItemStyle::Modeler);
    for (const int row : ModelerRowsWithMarker) {
        SCOPED_TRACE(row);
        // Columns 0 to 3 give top, left, height and width. Row 3 holds "103", "23", "5", "9",
        // which gives QRect(23, 103, 9, 5), since QRect takes left, top, width, height.
        EXPECT_EQ(editor->Marker(ItemStyle::Modeler, row)->geometry(), QRect(20 + row, 100 + row, 9, 5));
    }
    // Row 2 "Sugested gear gauge" moves mgearh, row 1 "Gears gauge" mgear.
    EXPECT_EQ(editor->mgearh->pos(), QPoint(22, 102));
    // Row 1 holds "101" and "21", so mgear goes to left 21, top 101.
    EXPECT_EQ(editor->mgear->pos(), QPoint(21, 101));
}

TEST_F(PlaceShapesTest, CellsAreConvertedAsIntegersInTheirWrittenForms)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{" 12", 12}, {"$1F", 31}, {"0x1f", 31}, {"-4", -4}, {"+7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every row gets the same first cell, so help1's Left shows the converted value whichever
        // row it belongs to.
        Fill(ItemStyle::Led, [&](int) { return std::vector<std::string>{c.text, "0"}; });
        PlaceShapes(ItemStyle::Led);
        EXPECT_EQ(editor->help1->Left(), c.value);
    }
}

TEST_F(PlaceShapesTest, ATextThatIsNoIntegerStopsThePlacingThere)
{
    for (const std::string bad : {"12a", ""}) {
        SCOPED_TRACE(bad);
        // Every marker starts at Left 1, so a marker the placing never reaches still shows 1
        // afterwards.
        for (TShape* marker : editor->AllMarkers()) marker->SetLeft(1);
        // Only row 5's first cell is bad. All other rows read left 50 and top 60.
        Fill(ItemStyle::Led, [&](int row) { return std::vector<std::string>{row == 5 ? bad : "50", "60"}; });
        try {
            PlaceShapes(ItemStyle::Led);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& error) {
            // The message quotes the text as written, and an empty cell gives "''".
            EXPECT_EQ(std::string(error.what()), "'" + bad + "' is not a valid integer value");
        }
        EXPECT_EQ(editor->help5->pos(), QPoint(50, 60));   // row 4, placed before
        EXPECT_EQ(editor->help6->pos(), QPoint(1, 60));    // row 5: Top set, Left failed
        EXPECT_EQ(editor->help7->Left(), 1);               // row 6, never reached
        // The failed conversion leaves the table's text as it was.
        EXPECT_EQ(ItemTable(ItemStyle::Led).Cell(5, 0), bad);
    }
}

TEST_F(PlaceShapesTest, ValuesBeyondWhatAWidgetHoldsAreClampedAndTheTableKeepsItsText)
{
    // Top -2147483648 clamps to -kWidgetCoordinateLimit and left 2147483647 to
    // kWidgetCoordinateLimit. Height -5 becomes 0 and width 99999999 becomes
    // kWidgetCoordinateLimit, which gives QRect(limit, -limit, limit, 0).
    Fill(ItemStyle::Modeler, [](int) { return std::vector<std::string>{"-2147483648", "2147483647", "-5", "99999999"}; });
    PlaceShapes(ItemStyle::Modeler);
    EXPECT_EQ(editor->mhelp->geometry(),
              QRect(kWidgetCoordinateLimit, -kWidgetCoordinateLimit, kWidgetCoordinateLimit, 0));
    // Clamping changes only the widget, so the cells keep the texts that were read.
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).Cell(0, 1), "2147483647");
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).Cell(0, 2), "-5");
}

TEST_F(PlaceShapesTest, EmptyTablesAndTheLcdKindPlaceNothing)
{
    const QRect before = editor->help1->geometry();
    // Neither the Led nor the Modeler table is filled in this test, so these calls have no rows to
    // read.
    PlaceShapes(ItemStyle::Led);
    PlaceShapes(ItemStyle::Modeler);
    Fill(ItemStyle::Lcd, [](int) { return std::vector<std::string>{"1", "2", "3", "4"}; });
    // The Lcd table is full, yet none of its values 1 to 4 reach a shape.
    PlaceShapes(ItemStyle::Lcd);
    EXPECT_EQ(editor->help1->geometry(), before);
    EXPECT_EQ(editor->lcdshp->geometry(), QRect(312, 376, 65, 17));
}
