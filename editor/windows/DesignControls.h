#pragma once
// Small builders for the controls the windows place at their design
// positions.
#include <QFont>
#include <QRect>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace Marlinde {

// A group box with its caption at its design bounds.
QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& place);

// A label at its design position, as large as its caption needs.
QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, int left, int top);

// A check box of the option dialogs' group boxes: at the left of the box,
// 169 x 17 at the given top, ticked or not.
QCheckBox* AddOptionBox(QWidget* parent, const char* name, const char* caption, int top, bool ticked);

// The narrow 11 pixel face the small windows were laid out for, condensed
// where that face is missing, so their captions and values are seen whole
// at their design sizes.
QFont DesignFont();

} // namespace Marlinde
