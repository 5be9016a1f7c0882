/*
 * Push buttons start with autoDefault off, so focus alone never makes them the Enter button;
 * SetDefault turns both flags on or off together.
 */
#include "ui/TButton.h"

TButton::TButton(const std::string& caption, QWidget* parent)
    : QPushButton(QString::fromStdString(caption), parent)
{
    setAutoDefault(false);
}

TButton::TButton(const std::string& caption, QWidget* parent, int left, int top, int width, int height)
    : TButton(caption, parent)
{
    setGeometry(left, top, width, height);
}

void TButton::SetDefault(bool isDefault)
{
    setAutoDefault(isDefault);
    setDefault(isDefault);
}
