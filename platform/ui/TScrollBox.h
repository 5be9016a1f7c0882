#pragma once
// A scroll box: its controls are children of Canvas(), whose top-left
// corner is the origin of their positions whether or not the box is
// scrolled. Scroll bars appear when a visible control extends past the
// visible area.
#include <QScrollArea>

class TScrollBox : public QScrollArea {
public:
    explicit TScrollBox(QWidget* parent = nullptr);

    QWidget* Canvas() const { return canvas_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Grow(const QRect& childRect);
    void ScheduleFit();
    void Fit();

    QWidget* canvas_;
    bool fitPending_ = false;
};
