/*
 * Wraps a QComboBox so that OnChange runs for the user's actions but not for changes made from
 * code. settingFromCode_ is raised around each programmatic change, and both signal handlers skip
 * the guard while it is set; SetText then calls OnChange itself, unguarded.
 */
#include "ui/TComboBox.h"

#include "ui/Guard.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!settingFromCode_) RunGuarded(OnChange);
    });
    ConnectEditor();
}

void TComboBox::ConnectEditor()
{
    // The line edit exists only while the box is editable.
    QLineEdit* editor = lineEdit();
    // The property marks an editor that is already connected, so calling this again after
    // SetEditable(true) does not connect textEdited a second time.
    if (!editor || editor->property("changeHandlerBound").toBool()) return;
    editor->setProperty("changeHandlerBound", true);
    connect(editor, &QLineEdit::textEdited, this, [this] {
        if (!settingFromCode_) RunGuarded(OnChange);
    });
}

std::string TComboBox::Text() const
{
    return currentText().toStdString();
}

void TComboBox::SetText(const std::string& text)
{
    const QString wanted = QString::fromStdString(text);
    if (wanted == currentText()) return;
    settingFromCode_ = true;
    if (isEditable()) {
        setEditText(wanted);
    } else {
        // When no item has exactly that text, the index is -1 and the selection is cleared.
        setCurrentIndex(findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    settingFromCode_ = false;
    if (OnChange) OnChange();
}

void TComboBox::SetEditable(bool editable)
{
    setEditable(editable);
    ConnectEditor();
}

void TComboBox::SetItemIndex(int index)
{
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
}
