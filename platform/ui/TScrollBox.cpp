/*
 * Keeps the canvas at least as large as its visible child widgets, so that the scroll bars cover
 * them. A child's move, resize or show grows the canvas at once. A queued Fit then recomputes the
 * exact size, which may shrink it.
 */
#include "ui/TScrollBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QMetaObject>

#include <algorithm>

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent), canvas_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    canvas_->setAutoFillBackground(false);
    canvas_->installEventFilter(this);
    setWidget(canvas_);
    viewport()->setAutoFillBackground(false);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_) {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) {
                // Only widget children are watched; their move, resize, show and hide events come
                // back through this filter.
                child->installEventFilter(this);
                ScheduleFit();
            }
        } else if (event->type() == QEvent::ChildRemoved) {
            ScheduleFit();
        }
        return QScrollArea::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // Growing at once lets the scroll range cover the child before the queued Fit runs.
        if (auto* child = qobject_cast<QWidget*>(watched); child && !child->isHidden())
            Grow(child->geometry());
        ScheduleFit();
        break;
    case QEvent::Hide:
        ScheduleFit();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TScrollBox::Grow(const QRect& childRect)
{
    // Clamped at zero: a child at x = -50 that is 30 wide gives a right edge of 0, not -20.
    const int right = std::max(childRect.x() + childRect.width(), 0);
    const int bottom = std::max(childRect.y() + childRect.height(), 0);
    if (right > canvas_->width() || bottom > canvas_->height())
        canvas_->resize(std::max(right, canvas_->width()), std::max(bottom, canvas_->height()));
}

void TScrollBox::ScheduleFit()
{
    // fitPending_ folds any number of changes within one pass of the event loop into a single Fit.
    if (fitPending_) return;
    fitPending_ = true;
    QMetaObject::invokeMethod(this, [this] { Fit(); }, Qt::QueuedConnection);
}

void TScrollBox::Fit()
{
    fitPending_ = false;
    int right = 0;
    int bottom = 0;
    for (QObject* object : canvas_->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isHidden()) continue;
        right = std::max(right, child->x() + child->width());
        bottom = std::max(bottom, child->y() + child->height());
    }
    // Visible children at (10,10) 100x50 and (200,5) 40x40 give a 240x60 canvas; with none visible
    // the canvas becomes 0x0.
    canvas_->resize(right, bottom);
}
