// The three item tables in their list windows, and the one way in which
// every part of the program reads and writes them.
#include "GuiTest.h"

#include "core/Exceptions.h"
#include "ui/TButton.h"
#include "ui/TListView.h"
#include "windows/ItemTables.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmain.h"
#include "windows/Tmodelerfrm.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Marlinde;

namespace {

class ItemTablesTest : public WindowsTest {};

// Header text and pixel width of each column of a list, in column order.
std::vector<std::pair<std::string, int>> Columns(const TListView* list)
{
    std::vector<std::pair<std::string, int>> columns;
    for (int i = 0; i < list->columnCount(); ++i)
        columns.emplace_back(list->headerItem()->text(i).toStdString(), list->columnWidth(i));
    return columns;
}

// Fills a table as the import does: clear, empty rows, values, captions.
void Fill(ItemStyle style, const std::string& value = "7")
{
    ItemTable table(style);
    table.Clear();
    for (int row = 0; row < ItemCount(style); ++row) {
        table.AppendRow();
        // At most four cells are written. That fills both LED cells and all four LCD cells, and
        // leaves the fifth modeler cell ("Actived ?") empty.
        for (int cell = 0; cell < 4 && cell < table.CellCount(); ++cell) table.SetCell(row, cell, value);
    }
    // Captions come last because SetItemCaptions writes only to rows that already exist.
    SetItemCaptions(style);
}

} // namespace

TEST_F(ItemTablesTest, ListWindowsShowTheirColumns)
{
    using Columns_ = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Columns(ledfrm->ListView1),
              (Columns_{{"Item info :", 100}, {"X position", 75}, {"Y position", 75}}));
    EXPECT_EQ(Columns(modelerfrm->ListView1),
              (Columns_{{"Item info :", 100}, {"X position", 75}, {"Y position", 75}, {"Height", 50},
                        {"Width", 50}, {"Actived ?", 75}}));
    EXPECT_EQ(Columns(lcdfrm->ListView1),
              (Columns_{{"Item info :", 100}, {"X position", 75}, {"Y position", 75}, {"X' position", 75},
                        {"Y' position", 75}}));
    for (TListView* list : {ledfrm->ListView1, modelerfrm->ListView1, lcdfrm->ListView1}) {
        EXPECT_EQ(list->geometry(), QRect(0, 6, 441, 123));
        EXPECT_FALSE(list->header()->sectionsClickable());
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    }
    // One cell fewer than columns, since the first column shows the caption: LED 3−1=2, modeler
    // 6−1=5, LCD 5−1=4.
    EXPECT_EQ(ItemTable(ItemStyle::Led).CellCount(), 2);
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).CellCount(), 5);
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).CellCount(), 4);
}

TEST_F(ItemTablesTest, ListWindowsCutOnlyTheCaptionsThatAreLongerThanTheFirstColumn)
{
    // Measured in the narrow face of the small windows, these alone are
    // wider than the 100 pixel column "Item info :" and its text margins.
    const std::set<std::string> tooLong = {
        "Opposition Speed LED1", "Opposition Speed LED2", "Opposition Speed LED3",
        "Opposition Speed LED4", "Opposition Speed LED5", "Number of laps in race data",
        "Current lap in race data", "Number of cars in the race data", "Current lap time position data",
        "ELECTRICAL PROBLEM",
    };
    std::set<std::string> cut;
    for (auto [style, window] : {std::pair<ItemStyle, TForm*>{ItemStyle::Led, ledfrm},
                                 {ItemStyle::Modeler, modelerfrm}, {ItemStyle::Lcd, lcdfrm}}) {
        SCOPED_TRACE(window->objectName().toStdString());
        Fill(style, "255");
        window->Show();
        // The window must be exposed before measuring and taking the screenshot, so that the list
        // has its real font and column widths.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* list = window->findChild<TListView*>("ListView1");
        const QFontMetrics metrics(list->font());
        // One focus-frame margin plus one pixel on each side, so twice that sum is added to the
        // text's advance.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        QTreeWidgetItem* firstCut = nullptr;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            // A caption fits when advance plus margins is at most the column width. For example,
            // an advance of 90 with margins of 10 just fits a 100 pixel column.
            if (metrics.horizontalAdvance(item->text(0)) + margins <= list->columnWidth(0)) continue;
            cut.insert(item->text(0).toStdString());
            if (!firstCut) firstCut = item;
        }
        // The first cut row is scrolled to the top so the screenshot shows it.
        if (firstCut) list->scrollToItem(firstCut, QAbstractItemView::PositionAtTop);
        SaveScreenshot(window->objectName().toStdString() + "-filled");
        window->Close();
    }
    // The check runs one way only: every cut caption must be in the known set. A caption from the
    // set that turns out not to be cut still passes.
    for (const std::string& caption : cut) EXPECT_EQ(tooLong.count(caption), 1u) << "\"" << caption << "\" is cut";
}

TEST_F(ItemTablesTest, TablesAreEmptyAtStartAndAListWindowThenShowsOnlyItsHeaders)
{
    for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd})
        EXPECT_EQ(ItemTable(style).RowCount(), 0);

    // WhenModal runs the lambda once the modal window is up; clicking Close there ends the modal
    // display, so trigger below returns.
    WhenModal([](QWidget* modal) {
        EXPECT_EQ(modal, ledfrm);
        EXPECT_EQ(ledfrm->ListView1->topLevelItemCount(), 0);
        EXPECT_TRUE(ledfrm->ListView1->header()->isVisible());
        QTest::mouseClick(ledfrm->Button1, Qt::LeftButton);
    });
    main->LEDSinfo1->trigger();
    EXPECT_FALSE(ledfrm->isVisible());
}

TEST_F(ItemTablesTest, CloseButtonsEndTheModalDisplayAndKeepTheRows)
{
    Fill(ItemStyle::Modeler);
    struct TableWindow {
        QAction* item;
        TForm* window;
    };
    // Each table window, opened from its View menu item, is closed by its Button1. Only the
    // modeler table was filled, so that one must still hold its rows afterwards.
    for (const TableWindow table : {TableWindow{main->Modelerinfo1, modelerfrm}, TableWindow{main->LEDSinfo1, ledfrm},
                                    TableWindow{main->LCDinfo1, lcdfrm}}) {
        WhenModal([window = table.window](QWidget* modal) {
            EXPECT_EQ(modal, window);
            QTest::mouseClick(modal->findChild<TButton*>("Button1"), Qt::LeftButton);
        });
        table.item->trigger();
        EXPECT_FALSE(table.window->isVisible());
    }
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).RowCount(), 22);
    EXPECT_EQ(ledfrm->Button1->text().toStdString(), "Close");
    EXPECT_EQ(ledfrm->Button1->geometry(), QRect(0, 136, 75, 25));
}

TEST_F(ItemTablesTest, FillingGivesEachRowItsCaptionAndEveryCellExistsEmpty)
{
    // ItemTable objects of one style see the same rows: this table, made before the fills, reports
    // the rows that Fill's own ItemTable wrote.
    ItemTable table(ItemStyle::Modeler);
    // AppendRow returns the index of the new row, which starts with an empty caption and every
    // cell present and empty.
    const int row = table.AppendRow();
    EXPECT_EQ(row, 0);
    EXPECT_EQ(table.Caption(0), "");
    for (int cell = 0; cell < table.CellCount(); ++cell) EXPECT_EQ(table.Cell(0, cell), "");

    Fill(ItemStyle::Modeler, "-4");
    Fill(ItemStyle::Modeler, "12");   // refilling replaces, never merges
    // 22 rather than 44, because Fill clears the table before adding rows.
    EXPECT_EQ(table.RowCount(), 22);
    EXPECT_EQ(table.Caption(2), "Sugested gear gauge");
    EXPECT_EQ(table.Cell(2, 0), "12");
    EXPECT_EQ(table.Cell(2, 4), "");   // "Actived ?"
    // The list shows cell 0 in its column 1, since column 0 holds the caption.
    EXPECT_EQ(modelerfrm->ListView1->topLevelItem(2)->text(1).toStdString(), "12");
}

TEST_F(ItemTablesTest, LcdRowsKeepTheirIdentityDuplicatesAndBlankCaptions)
{
    Fill(ItemStyle::Lcd);
    const ItemTable table(ItemStyle::Lcd);
    EXPECT_EQ(table.RowCount(), 78);
    EXPECT_EQ(table.Caption(11), "Current lap time position data");
    EXPECT_EQ(table.Caption(12), "SELECT");
    EXPECT_EQ(table.Caption(77), "LAPS TO GO");
    EXPECT_EQ(table.Caption(60), std::string(19, ' '));
    EXPECT_EQ(table.Caption(61), std::string(20, ' '));
    for (int row : {33, 37, 41}) EXPECT_EQ(table.Caption(row), "MPH");
}

TEST_F(ItemTablesTest, SetItemCaptionsChangesNoValueAndWritesOnlyRowsThatExist)
{
    ItemTable table(ItemStyle::Led);
    // Only three of the 29 LED rows exist, so SetItemCaptions may write captions 0 to 2 only and
    // must add no row.
    for (int i = 0; i < 3; ++i) table.AppendRow();
    table.SetCell(1, 0, "300");
    table.SetCell(1, 1, "200");

    SetItemCaptions(ItemStyle::Led);

    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Caption(1), "Help LED2");
    EXPECT_EQ(table.Cell(1, 0), "300");
    EXPECT_EQ(table.Cell(1, 1), "200");
}

TEST_F(ItemTablesTest, ARowOrCellThatDoesNotExistIsNeverReadOrWritten)
{
    ItemTable table(ItemStyle::Led);
    EXPECT_THROW(table.Cell(0, 0), ERangeError);
    EXPECT_THROW(table.SetCaption(0, "x"), ERangeError);
    table.AppendRow();
    // The LED table has cells 0 and 1, so cell 2 is out of range; row 1 does not exist while only
    // row 0 does.
    EXPECT_THROW(table.Cell(0, 2), ERangeError);
    EXPECT_THROW(table.SetCell(1, 0, "1"), ERangeError);
    EXPECT_THROW(table.Cell(-1, 0), ERangeError);
    // The failed calls added no row; only the single AppendRow did.
    EXPECT_EQ(table.RowCount(), 1);
}

TEST_F(ItemTablesTest, SelectedRowIsTheUsersChoiceOrNone)
{
    Fill(ItemStyle::Led);
    ItemTable table(ItemStyle::Led);
    EXPECT_EQ(table.SelectedRow(), -1);
    ledfrm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ledfrm));
    TListView* list = ledfrm->ListView1;
    // Clicks the centre of the third row, which must make row 2 the selected one.
    const QRect third = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(table.SelectedRow(), 2);
    table.SelectRow(-1);
    EXPECT_EQ(table.SelectedRow(), -1);
    // Row 5 exists because Fill gave the table 29 rows.
    table.SelectRow(5);
    EXPECT_EQ(table.SelectedRow(), 5);
}

TEST_F(ItemTablesTest, OnlyTheCaptionCanBeEditedInPlace)
{
    Fill(ItemStyle::Led);
    ledfrm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ledfrm));
    TListView* list = ledfrm->ListView1;
    const QModelIndex value = list->model()->index(0, 1);
    const QModelIndex caption = list->model()->index(0, 0);

    // Asks the view through its QAbstractItemView base to edit a value cell; no line edit may
    // appear for it.
    static_cast<QAbstractItemView*>(list)->edit(value);
    EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr);
    static_cast<QAbstractItemView*>(list)->edit(caption);
    QLineEdit* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "Help LED1");
}
