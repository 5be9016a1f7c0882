/*
 * Draws a filled, outlined rectangle and passes pointer events to optional handlers in the shape's
 * own coordinates. The setters clamp through WidgetLimits, so any long long maps to a position or
 * size a widget can hold.
 */
#include "ui/TShape.h"

#include "ui/Guard.h"
#include "ui/WidgetLimits.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Tracking makes moves arrive with no button held, not only while dragging.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TShape::SetLeft(long long left)
{
    // For example, SetLeft(100000) puts the shape at 32767, and SetWidth(-5) gives a width of 0.
    move(ClampWidgetPosition(left), y());
}

void TShape::SetTop(long long top)
{
    move(x(), ClampWidgetPosition(top));
}

void TShape::SetWidth(long long width)
{
    resize(ClampWidgetSize(width), height());
}

void TShape::SetHeight(long long height)
{
    resize(width(), ClampWidgetSize(height));
}

void TShape::SetBounds(long long left, long long top, long long width, long long height)
{
    setGeometry(ClampWidgetPosition(left), ClampWidgetPosition(top), ClampWidgetSize(width),
                ClampWidgetSize(height));
}

void TShape::SetBrushColor(const QColor& colour)
{
    if (colour == brushColor_) return;
    brushColor_ = colour;
    update();
}

void TShape::SetBrushStyle(TBrushStyle style)
{
    if (style == brushStyle_) return;
    brushStyle_ = style;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    // An empty shape paints nothing; otherwise width() - 1 below would be negative.
    if (width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    const Qt::BrushStyle pattern =
        brushStyle_ == TBrushStyle::bsSolid ? Qt::SolidPattern : Qt::DiagCrossPattern;
    painter.fillRect(rect(), QBrush(brushColor_, pattern));
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // The zero-width pen draws one pixel wide. Ending at width() - 1 keeps the right and bottom
    // edges inside, so a 10x10 shape's outline spans pixels 0 to 9.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TShape::mousePressEvent(QMouseEvent* event)
{
    // Accepted even when there is no handler, so the press does not go on to the parent widget.
    event->accept();
    if (!OnMouseDown) return;
    const QPoint at = event->position().toPoint();
    RunGuarded([&] { OnMouseDown(this, MouseButtonOf(*event), ShiftStateOf(*event), at.x(), at.y()); });
}

void TShape::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!OnMouseMove) return;
    const QPoint at = event->position().toPoint();
    RunGuarded([&] { OnMouseMove(this, ShiftStateOf(*event), at.x(), at.y()); });
}

void TShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!OnMouseUp) return;
    const QPoint at = event->position().toPoint();
    RunGuarded([&] { OnMouseUp(this, MouseButtonOf(*event), ShiftStateOf(*event), at.x(), at.y()); });
}
