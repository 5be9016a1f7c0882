#pragma once
// The spin edit of the class library's samples: an edit with up and down
// buttons. Its value is the integer of its text (MinValue when the text is
// no integer); the buttons step it by Increment; a value is clamped to
// MinValue ... MaxValue only when the two differ, and a typed value is
// clamped the same way when the field loses the focus. Only the buttons and
// the arrow keys step it: Page Up and Page Down leave the value alone.
// Setting the text (or the value) from code runs OnChange at once, and only
// when the text differs; typing, the buttons and the clamping on leaving run
// it through the guard.
//
// The field shows five digits and a sign whole in the width it is given, as
// small as 41 pixels: its buttons are narrow, and its text is drawn in the
// field's font, narrowed as far as that text needs.
#include <QAbstractSpinBox>

#include <functional>
#include <string>

class TCSpinEdit : public QAbstractSpinBox {
public:
    explicit TCSpinEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);

    int Value() const;
    void SetValue(int value);

    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;

    std::function<void()> OnChange;

    void stepBy(int steps) override;

    // The widest text shown whole: five digits and a sign.
    static constexpr const char* kWidestText = "-88888";

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int CheckValue(long long value) const;
    // Narrows the text's font until kWidestText fits the text's room.
    void FitText();
    bool settingFromCode_ = false;
};
