/*
 * Lays out text panels in a QStatusBar. Each panel is fixed at its design width or at the width
 * its first text needs, whichever is larger. The last panel may stretch over the remaining room,
 * and panels_ keeps the panels in the order added for Panel(index).
 */
#include "ui/TStatusBar.h"

#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The room between a panel's frame and its text, left and right.
constexpr int kTextMarginLeft = 3;
constexpr int kTextMarginRight = 2;

} // namespace

TStatusPanel::TStatusPanel(const std::string& text, int width, QWidget* parent)
    : QWidget(parent), text_(QString::fromStdString(text))
{
    // As wide as its design text needs in the desktop's font, if that is
    // more than its design width.
    setFixedWidth(std::max(width, WidthFor(text)));
    // Four pixels above the font's line height, so the text fits inside the one-pixel frame drawn
    // in paintEvent.
    setMinimumHeight(fontMetrics().height() + 4);
}

int TStatusPanel::WidthFor(const std::string& text) const
{
    if (text.empty()) return 0;
    // Example: a text 70 pixels wide gives 70 + 3 + 2 = 75, so a panel with a design width of 60
    // becomes 75 wide. An empty text gives 0 and keeps the design width.
    return fontMetrics().horizontalAdvance(QString::fromStdString(text)) + kTextMarginLeft + kTextMarginRight;
}

void TStatusPanel::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    // Unchanged text skips the repaint; the panel's width does not follow a new text.
    if (wanted == text_) return;
    text_ = wanted;
    update();
}

void TStatusPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kTextMarginLeft, 0, -kTextMarginRight, 0), Qt::AlignVCenter | Qt::AlignLeft, text_);
}

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

TStatusPanel* TStatusBar::AddPanel(const std::string& text, int width)
{
    auto* panel = new TStatusPanel(text, width, this);
    addWidget(panel);
    panels_.push_back(panel);
    return panel;
}

TStatusPanel* TStatusBar::AddLastPanel(const std::string& text, int width)
{
    auto* panel = new TStatusPanel(text, width, this);
    // The constructor fixed the width. Lowering the minimum back to `width` and lifting the
    // maximum lets stretch factor 1 hand this panel the bar's spare room.
    panel->setMinimumWidth(width);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    addWidget(panel, 1);
    panels_.push_back(panel);
    return panel;
}
