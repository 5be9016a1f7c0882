/*
 * Builds the "Leds/gauges status" window: a list showing each item's caption with its X and Y
 * position, and a "Close" button that only closes the window.
 */
#include "windows/Tledfrm.h"

#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TListView.h"
#include "windows/DesignControls.h"
#include "windows/ItemListLayout.h"

namespace Marlinde {

Tledfrm* ledfrm = nullptr;

Tledfrm::Tledfrm() : TForm("Leds/gauges status", 444, 162, Kind::ToolWindowOnTop)
{
    setObjectName("ledfrm");
    // More of the item captions fit the 100 pixel first column.
    setFont(DesignFont());
    ListView1 = MakeItemList(this, {{"Item info :", 100}, {"X position", 75}, {"Y position", 75}});
    Button1 = MakeCloseButton(this);
    OnClick(Button1, [this] { Button1Click(Button1); });
}

void Tledfrm::Button1Click(QObject*)
{
    Close();
}

} // namespace Marlinde
