/*
 * Creates the shared list and Close button of the list windows, each named and placed at fixed
 * pixels so the three windows match.
 */
#include "windows/ItemListLayout.h"

#include "ui/TButton.h"
#include "ui/TListView.h"

namespace Marlinde {

TListView* MakeItemList(QWidget* window, const std::vector<std::pair<std::string, int>>& columns)
{
    auto* list = new TListView(columns, window);
    list->setObjectName("ListView1");
    list->setGeometry(0, 6, 441, 123);
    return list;
}

TButton* MakeCloseButton(QWidget* window)
{
    auto* button = new TButton("Close", window, 0, 136, 75, 25);
    button->setObjectName("Button1");
    return button;
}

} // namespace Marlinde
