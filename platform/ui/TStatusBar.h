#pragma once
// A status bar of fixed-width panels, each holding one text.
#include <QStatusBar>
#include <QWidget>

#include <string>
#include <vector>

class TStatusPanel : public QWidget {
public:
    TStatusPanel(const std::string& text, int width, QWidget* parent);

    std::string Text() const { return text_.toStdString(); }
    void SetText(const std::string& text);
    // The width that shows `text` whole inside the panel's frame.
    int WidthFor(const std::string& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

class TStatusBar : public QStatusBar {
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    TStatusPanel* AddPanel(const std::string& text, int width);
    // The last panel: at least `width` wide, it takes the rest of the bar.
    TStatusPanel* AddLastPanel(const std::string& text, int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    TStatusPanel* Panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<TStatusPanel*> panels_;
};
