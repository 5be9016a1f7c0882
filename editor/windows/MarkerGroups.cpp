/*
 * Gathers the editor's marker shapes by group, looking each one up through the editor from the
 * marker table's row lists, and shows or hides a whole group in one pass. Each call builds a new
 * vector from the editor's current shapes.
 */
#include "windows/MarkerGroups.h"

#include "model/MarkerTable.h"
#include "ui/TShape.h"
#include "windows/Teditor.h"

namespace Marlinde {

std::vector<TShape*> GroupMarkers(MarkerGroup group)
{
    std::vector<TShape*> markers;
    switch (group) {
    case MarkerGroup::Led:
        // Marker maps a table row to its shape and returns null for a row outside the item count
        // or a row without a marker.
        for (const int row : LedRowsWithMarker) markers.push_back(editor->Marker(ItemStyle::Led, row));
        break;
    case MarkerGroup::Modeler:
        for (const int row : ModelerRowsWithMarker) markers.push_back(editor->Marker(ItemStyle::Modeler, row));
        break;
    case MarkerGroup::Lcd:
        // The LCD group has no row list; its one shape is taken straight from the editor.
        markers.push_back(editor->lcdshp);
        break;
    }
    return markers;
}

std::vector<TShape*> ItemMarkers()
{
    std::vector<TShape*> markers = GroupMarkers(MarkerGroup::Led);
    for (const MarkerGroup group : {MarkerGroup::Modeler, MarkerGroup::Lcd}) {
        const std::vector<TShape*> more = GroupMarkers(group);
        markers.insert(markers.end(), more.begin(), more.end());
    }
    return markers;
}

void SetGroupVisible(MarkerGroup group, bool visible)
{
    // The group's list is rebuilt on each call, just before its shapes are shown or hidden.
    for (TShape* marker : GroupMarkers(group)) marker->setVisible(visible);
}

} // namespace Marlinde
