#pragma once
// The three item tables. Each is the list ListView1 of its list window
// (ledfrm, modelerfrm, lcdfrm) and there is no other copy of the values: a
// row is a list item, its caption the item's caption, its value cells the
// item's sub-items (cell 0 is the first sub-item). Every reader and writer
// goes through ItemTable. Cells hold any text; only their users convert.
//
// Which cell holds which coordinate is said once, by ItemCell
// (model/ItemCoordinates.h). The modeler table has one cell more,
// "Actived ?", which stays empty.
#include "model/ItemCatalogue.h"
#include "model/ItemCoordinates.h"

#include <string>

class TListView;
class QTreeWidgetItem;

namespace Marlinde {

class ItemTable {
public:
    explicit ItemTable(ItemStyle style);

    ItemStyle Style() const { return style_; }
    TListView* View() const { return view_; }
    // The number of value cells of every row.
    int CellCount() const;

    int RowCount() const;
    bool HasRow(int row) const;
    void Clear();
    // A row with an empty caption and empty value cells; its index.
    int AppendRow();

    // A row or cell that does not exist raises ERangeError.
    std::string Caption(int row) const;
    void SetCaption(int row, const std::string& caption);
    std::string Cell(int row, int cell) const;
    void SetCell(int row, int cell, const std::string& text);
    // The cell that holds a coordinate of the table's kind; a coordinate
    // that the kind has not raises ERangeError.
    std::string Cell(int row, ItemCoordinate coordinate) const;
    void SetCell(int row, ItemCoordinate coordinate, const std::string& text);

    // The selected row, or -1.
    int SelectedRow() const;
    // Selects a row; -1 selects none.
    void SelectRow(int row);

private:
    QTreeWidgetItem* Item(int row) const;
    int Column(int cell) const;
    int CellOf(ItemCoordinate coordinate) const;

    ItemStyle style_;
    TListView* view_;
};

// Gives each row of a kind's table the caption of its catalogue entry, in
// ascending order. Only rows that exist are written; no value cell changes.
void SetItemCaptions(ItemStyle style);

} // namespace Marlinde
