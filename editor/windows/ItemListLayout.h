#pragma once
// The layout shared by the three list windows: the list ListView1 at left
// 0, top 6, 441 x 123, and the button "Close" at left 0, top 136, 75 x 25.
#include <string>
#include <utility>
#include <vector>

class QWidget;
class TButton;
class TListView;

namespace Marlinde {

TListView* MakeItemList(QWidget* window, const std::vector<std::pair<std::string, int>>& columns);
TButton* MakeCloseButton(QWidget* window);

} // namespace Marlinde
