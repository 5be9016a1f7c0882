#include "ui/TCSpinEdit.h"

#include "core/StrUtils.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include <algorithm>

namespace {

// The buttons of the class library's spin edit: a narrow column at the
// right, the frame one pixel, so that the text keeps most of the width.
class NarrowSpinButtons : public QProxyStyle {
public:
    static constexpr int kButtonWidth = 10;
    static constexpr int kFrame = 1;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_SpinBox) return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect inside = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
        const QRect buttons(inside.right() - kButtonWidth + 1, inside.top(), kButtonWidth, inside.height());
        const int half = buttons.height() / 2;
        switch (part) {
        case SC_SpinBoxUp: return QRect(buttons.left(), buttons.top(), kButtonWidth, half);
        case SC_SpinBoxDown: return QRect(buttons.left(), buttons.top() + half, kButtonWidth, buttons.height() - half);
        case SC_SpinBoxEditField: return QRect(inside.left(), inside.top(), inside.width() - kButtonWidth, inside.height());
        case SC_SpinBoxFrame: return option->rect;
        default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }
};

QStyle* SpinEditStyle()
{
    // One for the application, gone with it.
    static QStyle* style = [] {
        auto* narrow = new NarrowSpinButtons;
        narrow->setParent(qApp);
        return narrow;
    }();
    return style;
}

// The room a line edit leaves its text: it keeps a small margin at each
// side and a pixel for the cursor.
constexpr int kLineEditMargins = 2 * 2 + 1;

} // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setStyle(SpinEditStyle());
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

void TCSpinEdit::resizeEvent(QResizeEvent* event)
{
    QAbstractSpinBox::resizeEvent(event);
    FitText();
}

void TCSpinEdit::changeEvent(QEvent* event)
{
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitText();
}

void TCSpinEdit::FitText()
{
    QFont text = font();
    const int room = lineEdit()->width() - kLineEditMargins;
    const int stretch = text.stretch() == QFont::AnyStretch ? 100 : text.stretch();
    const int needed = QFontMetrics(text).horizontalAdvance(kWidestText);
    if (room > 0 && needed > room) text.setStretch(std::max(50, stretch * room / needed));
    lineEdit()->setFont(text);
}
