/*
 * Builds the always-on-top "Modeler status" tool window: a list with six columns (item caption, X
 * and Y position, height, width and activation) and a Close button that closes the window through
 * Button1Click.
 */
#include "windows/Tmodelerfrm.h"

#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TListView.h"
#include "windows/DesignControls.h"
#include "windows/ItemListLayout.h"

namespace Marlinde {

Tmodelerfrm* modelerfrm = nullptr;

Tmodelerfrm::Tmodelerfrm() : TForm("Modeler status", 444, 164, Kind::ToolWindowOnTop)
{
    setObjectName("modelerfrm");
    // More of the item captions fit the 100 pixel first column.
    setFont(DesignFont());
    ListView1 = MakeItemList(this, {{"Item info :", 100}, {"X position", 75}, {"Y position", 75}, {"Height", 50}, {"Width", 50}, {"Actived ?", 75}});
    Button1 = MakeCloseButton(this);
    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Tmodelerfrm::Button1Click(QObject*)
{
    Close();
}

} // namespace Marlinde
