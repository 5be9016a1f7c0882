#pragma once
// Small builders for the controls the windows place at their design
// positions.
#include <QRect>

class QGroupBox;
class QLabel;
class QWidget;

namespace Marlinde {

// A group box with its caption at its design bounds.
QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& place);

// A label at its design position, as large as its caption needs.
QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, int left, int top);

} // namespace Marlinde
