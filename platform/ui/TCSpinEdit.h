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

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int CheckValue(long long value) const;
    bool settingFromCode_ = false;
};
