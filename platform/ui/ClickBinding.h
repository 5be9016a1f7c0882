#pragma once
// Click handlers of buttons, tool buttons, check boxes and menu items.
//
// OnClick binds a handler to a control: a click by the user runs it through
// RunGuarded, so an exception is shown and goes no further. ClickFromCode
// clicks the control as a user's click would (a check button or checkable
// item toggles first) but runs the handler directly, outside the guard, so
// an exception reaches the code that clicked. It runs the handler even when
// the control is disabled, and does nothing when the control has none.
#include <functional>

class QAbstractButton;
class QAction;

void OnClick(QAbstractButton* button, std::function<void()> handler);
void OnClick(QAction* item, std::function<void()> handler);

void ClickFromCode(QAbstractButton* button);
void ClickFromCode(QAction* item);

// True when a handler is bound to the control.
bool HasClickHandler(const QAbstractButton* button);
bool HasClickHandler(const QAction* item);
