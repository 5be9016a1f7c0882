/*
 * Sets up a QTreeWidget as a flat, single-selection list with fixed, unclickable headers and the
 * given column widths. In-place editing is allowed only in column 0.
 */
#include "ui/TListView.h"

#include <QHeaderView>

TListView::TListView(const std::vector<std::pair<std::string, int>>& columns, QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const auto& column : columns) headers << QString::fromStdString(column.first);
    setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setColumnWidth(i, columns[static_cast<std::size_t>(i)].second);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // A click on an already selected row, or the platform's edit key, starts editing; edit below
    // then refuses every column but the first.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

bool TListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // An invalid index is passed on to the base class unchanged.
    if (index.isValid() && index.column() != 0) return false;
    return QTreeWidget::edit(index, trigger, event);
}
