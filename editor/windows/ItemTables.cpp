/*
 * ItemTable wraps one list window's ListView1. Rows map to top-level items and value cells to
 * columns one higher, with column 0 holding the caption. Row and cell access goes through Item and
 * Column, which raise ERangeError for bad indices. An ItemTable keeps the view pointer it found
 * when built, so it is for use only while that window exists.
 */
#include "windows/ItemTables.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"
#include "ui/TListView.h"
#include "windows/Tlcdfrm.h"
#include "windows/Tledfrm.h"
#include "windows/Tmodelerfrm.h"

#include <algorithm>

namespace Marlinde {

namespace {

const char* TableName(ItemStyle style)
{
    switch (style) {
    case ItemStyle::Led: return "LED";
    case ItemStyle::Modeler: return "modeler";
    // Lcd falls through to the final return, which also covers any value outside the enumerators.
    case ItemStyle::Lcd: break;
    }
    return "LCD";
}

TListView* ViewOf(ItemStyle style)
{
    switch (style) {
    case ItemStyle::Led: return ledfrm ? ledfrm->ListView1 : nullptr;
    case ItemStyle::Modeler: return modelerfrm ? modelerfrm->ListView1 : nullptr;
    case ItemStyle::Lcd: return lcdfrm ? lcdfrm->ListView1 : nullptr;
    }
    return nullptr;
}

} // namespace

ItemTable::ItemTable(ItemStyle style) : style_(style), view_(ViewOf(style))
{
    // The views are found through the window globals, so an ItemTable made before CreateForms or
    // after DestroyForms raises here.
    if (!view_) throw ERangeError(std::string("The ") + TableName(style) + " table does not exist");
}

int ItemTable::CellCount() const
{
    // The first column holds the caption, so four columns give three value cells.
    return view_->columnCount() - 1;
}

int ItemTable::RowCount() const
{
    return view_->topLevelItemCount();
}

bool ItemTable::HasRow(int row) const
{
    return row >= 0 && row < RowCount();
}

void ItemTable::Clear()
{
    view_->clear();
}

int ItemTable::AppendRow()
{
    auto* item = new QTreeWidgetItem;
    // Each column gets an empty text, so every cell exists as an empty string from the start.
    for (int column = 0; column < view_->columnCount(); ++column) item->setText(column, QString());
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    view_->addTopLevelItem(item);
    return RowCount() - 1;
}

QTreeWidgetItem* ItemTable::Item(int row) const
{
    if (!HasRow(row))
        throw ERangeError("Row " + IntToStr(row) + " does not exist in the " + TableName(style_) +
                          " table");
    return view_->topLevelItem(row);
}

int ItemTable::Column(int cell) const
{
    if (cell < 0 || cell >= CellCount())
        throw ERangeError("Cell " + IntToStr(cell) + " does not exist in the " + TableName(style_) +
                          " table");
    // Cell 0 is column 1, past the caption column.
    return cell + 1;
}

int ItemTable::CellOf(ItemCoordinate coordinate) const
{
    const int cell = ItemCell(style_, coordinate);
    // kNoCell marks a coordinate that the table's kind lacks.
    if (cell == kNoCell)
        throw ERangeError("Coordinate " + IntToStr(static_cast<int>(coordinate)) + " does not exist in the " +
                          TableName(style_) + " table");
    return cell;
}

std::string ItemTable::Caption(int row) const
{
    return Item(row)->text(0).toStdString();
}

void ItemTable::SetCaption(int row, const std::string& caption)
{
    Item(row)->setText(0, QString::fromStdString(caption));
}

std::string ItemTable::Cell(int row, int cell) const
{
    const int column = Column(cell);
    return Item(row)->text(column).toStdString();
}

void ItemTable::SetCell(int row, int cell, const std::string& text)
{
    const int column = Column(cell);
    Item(row)->setText(column, QString::fromStdString(text));
}

std::string ItemTable::Cell(int row, ItemCoordinate coordinate) const
{
    return Cell(row, CellOf(coordinate));
}

void ItemTable::SetCell(int row, ItemCoordinate coordinate, const std::string& text)
{
    SetCell(row, CellOf(coordinate), text);
}

int ItemTable::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = view_->selectedItems();
    if (selected.isEmpty()) return -1;
    // Only the first selected item counts; if it is not a top-level item, the index is -1.
    return view_->indexOfTopLevelItem(selected.front());
}

void ItemTable::SelectRow(int row)
{
    // -1 clears the selection; any other row outside the table raises from Item.
    if (row == -1) {
        view_->clearSelection();
        return;
    }
    QTreeWidgetItem* item = Item(row);
    // The item is both made current and selected, so the list's focus and its selection agree.
    view_->setCurrentItem(item);
    item->setSelected(true);
}

void SetItemCaptions(ItemStyle style)
{
    ItemTable table(style);
    const auto names = ItemCatalogue(style);
    // With 5 rows and 3 catalogue names, rows 0 to 2 get the names and rows 3 and 4 keep their
    // captions.
    const int rows = std::min(table.RowCount(), static_cast<int>(names.size()));
    for (int row = 0; row < rows; ++row)
        table.SetCaption(row, std::string(names[static_cast<std::size_t>(row)]));
}

} // namespace Marlinde
