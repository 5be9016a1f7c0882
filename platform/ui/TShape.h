#pragma once
// A rectangle shape: a black outline one pixel wide around a fill of the
// brush colour, solid or hatched. Positions and sizes set through Left,
// Top, Width and Height are clamped to what a widget can hold.
//
// Pointer handlers: a press grabs the pointer until the release, so the
// shape receives every move and the release even when the pointer has left
// it; moves arrive with and without a button held. X and Y are relative to
// the shape's top-left corner at the moment of the event. Each handler runs
// through the guard.
#include "ui/ShiftState.h"

#include <QColor>
#include <QWidget>

#include <functional>

enum class TBrushStyle { bsSolid, bsDiagCross };

class TShape : public QWidget {
public:
    explicit TShape(QWidget* parent = nullptr);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(long long left);
    void SetTop(long long top);
    void SetWidth(long long width);
    void SetHeight(long long height);
    void SetBounds(long long left, long long top, long long width, long long height);

    QColor BrushColor() const { return brushColor_; }
    void SetBrushColor(const QColor& colour);
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle style);

    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseDown;
    std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)> OnMouseMove;
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor brushColor_ = Qt::white;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
};
