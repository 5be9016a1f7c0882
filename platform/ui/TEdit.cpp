/*
 * Runs OnChange through the guard on textChanged, except while SetText holds settingFromCode_.
 * SetText then calls OnChange directly, so its exceptions reach the caller.
 */
#include "ui/TEdit.h"

#include "ui/Guard.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingFromCode_) RunGuarded(OnChange);
    });
}

std::string TEdit::Text() const
{
    return text().toStdString();
}

void TEdit::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (wanted == this->text()) return;
    settingFromCode_ = true;
    setText(wanted);
    settingFromCode_ = false;
    if (OnChange) OnChange();
}
