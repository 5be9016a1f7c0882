#include "ui/ShiftState.h"

// Builds the program's flag set from the buttons held and the modifier keys of a Qt mouse event.
TShiftState ShiftStateOf(const QMouseEvent& event)
{
    unsigned bits = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) bits |= ssLeft;
    if (buttons & Qt::RightButton) bits |= ssRight;
    if (buttons & Qt::MiddleButton) bits |= ssMiddle;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier) bits |= ssShift;
    if (keys & Qt::AltModifier) bits |= ssAlt;
    if (keys & Qt::ControlModifier) bits |= ssCtrl;
    return TShiftState(bits);
}

TMouseButton MouseButtonOf(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    // Any other button, including NoButton on a move event, counts as the left one.
    default: return TMouseButton::mbLeft;
    }
}
