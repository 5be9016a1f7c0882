/*
 * Builders that create a named control as a child of the given parent at fixed coordinates; the
 * parent owns each control through Qt's parent-child tree.
 */
#include "windows/DesignControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace Marlinde {

QGroupBox* AddGroup(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(place);
    return group;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(left, top);
    // Called after the caption is set, so the label's size follows its caption.
    label->adjustSize();
    return label;
}

QCheckBox* AddOptionBox(QWidget* parent, const char* name, const char* caption, int top, bool ticked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(8, top, 169, 17);
    box->setChecked(ticked);
    return box;
}

QFont DesignFont()
{
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    font.setStretch(QFont::Condensed);
    return font;
}

} // namespace Marlinde
