#include "windows/DesignControls.h"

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
    label->adjustSize();
    return label;
}

} // namespace Marlinde
