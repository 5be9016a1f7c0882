#include "ui/TCSpinEdit.h"

#include "core/StrUtils.h"
#include "ui/Guard.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

TCSpinEdit::TCSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    lineEdit()->setText("0");
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!settingFromCode_) RunGuarded(OnChange);
    });
}

std::string TCSpinEdit::Text() const
{
    return lineEdit()->text().toStdString();
}

void TCSpinEdit::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (wanted == lineEdit()->text()) return;
    settingFromCode_ = true;
    lineEdit()->setText(wanted);
    settingFromCode_ = false;
    if (OnChange) OnChange();
}

int TCSpinEdit::Value() const
{
    return TryStrToInt(Text()).value_or(MinValue);
}

int TCSpinEdit::CheckValue(long long value) const
{
    if (MinValue != MaxValue) value = std::clamp<long long>(value, MinValue, MaxValue);
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

void TCSpinEdit::SetValue(int value)
{
    SetText(IntToStr(CheckValue(value)));
}

void TCSpinEdit::stepBy(int steps)
{
    // Reached from the arrow buttons and keys, that is from the user.
    RunGuarded([&] {
        SetText(IntToStr(CheckValue(static_cast<long long>(Value()) +
                                    static_cast<long long>(steps) * Increment)));
    });
}

void TCSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // The spin box of the toolkit would step by ten here.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A text that is no integer stays as it is.
    const std::optional<int> typed = TryStrToInt(Text());
    if (typed && CheckValue(*typed) != *typed) RunGuarded([&] { SetValue(*typed); });
}

QAbstractSpinBox::StepEnabled TCSpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}
