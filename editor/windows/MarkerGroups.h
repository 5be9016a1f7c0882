#pragma once
// The editor window's 41 item markers in the three groups that the zoom,
// the grid mask, the view buttons and the display selector address: the
// 29 LED and gauge markers, the 11 modeler markers and the LCD marker
// lcdshp. The hidden shape Shape5 belongs to none of them.
#include <vector>

class TShape;

namespace Marlinde {

enum class MarkerGroup { Led, Modeler, Lcd };

// The markers of a group in the order of their table rows.
std::vector<TShape*> GroupMarkers(MarkerGroup group);
// All 41: the LED group, the modeler group, then lcdshp.
std::vector<TShape*> ItemMarkers();

void SetGroupVisible(MarkerGroup group, bool visible);

} // namespace Marlinde
