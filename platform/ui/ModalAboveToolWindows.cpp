/*
 * Puts a modal window in the stay-on-top layer for this object's lifetime, but only when another
 * visible top-level window already stays on top, and the destructor takes it out again.
 */
#include "ui/ModalAboveToolWindows.h"

#include <QApplication>
#include <QWidget>

bool StayOnTopWindowShownBesides(const QWidget& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows)
        if (other != &window && other->isVisible() && other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

ModalAboveToolWindows::ModalAboveToolWindows(QWidget& modal) : modal_(modal)
{
    // A window that already stays on top is left alone; raised_ stays false, so the destructor
    // never clears a flag it did not set.
    if (modal_.windowFlags().testFlag(Qt::WindowStaysOnTopHint) || !StayOnTopWindowShownBesides(modal_)) return;
    modal_.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    raised_ = true;
}

ModalAboveToolWindows::~ModalAboveToolWindows()
{
    // The window is hidden by now; it keeps its place on the screen.
    if (raised_) modal_.setWindowFlag(Qt::WindowStaysOnTopHint, false);
}
