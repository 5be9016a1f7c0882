#pragma once
// A list view in report style: column headers that do not react to clicks,
// whole-row selection, no sorting. Each item has a caption (column 0) and
// sub-items (columns 1 and on); the user can edit a caption in place, but
// no sub-item.
#include <QTreeWidget>

#include <string>
#include <utility>
#include <vector>

class TListView : public QTreeWidget {
public:
    // Each column as (header, width in pixels).
    TListView(const std::vector<std::pair<std::string, int>>& columns, QWidget* parent);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};
