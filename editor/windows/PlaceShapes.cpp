/*
 * Copies one item table's numbers onto the editor's marker shapes. For each row that has a marker,
 * it converts the cells the style has, scales them to the editor's zoom and assigns them in
 * MarkerPlacingOrder.
 */
#include "windows/PlaceShapes.h"

#include "core/StrUtils.h"
#include "model/ItemCoordinates.h"
#include "model/MarkerTable.h"
#include "ui/TShape.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"
#include "windows/ZoomView.h"

namespace Marlinde {

namespace {

// Sends one coordinate to the matching marker setter; the two primed coordinates have no marker
// property, so their values are dropped.
void Place(TShape* marker, ItemCoordinate coordinate, long long value)
{
    switch (coordinate) {
    case ItemCoordinate::Left: marker->SetLeft(value); return;
    case ItemCoordinate::Top: marker->SetTop(value); return;
    case ItemCoordinate::Height: marker->SetHeight(value); return;
    case ItemCoordinate::Width: marker->SetWidth(value); return;
    case ItemCoordinate::XPrime:
    case ItemCoordinate::YPrime: return;
    }
}

} // namespace

void PlaceShapes(ItemStyle style)
{
    if (style == ItemStyle::Lcd) return;
    const ItemTable table(style);
    for (const int row : RowsWithMarker(style)) {
        // Skips rows the table does not have, for example when the tables are still empty before
        // the first import; such a marker is left where it is.
        if (!table.HasRow(row)) continue;
        TShape* marker = editor->Marker(style, row);
        for (const ItemCoordinate coordinate : MarkerPlacingOrder)
            if (HasCoordinate(style, coordinate))
                Place(marker, coordinate, ToEditorView(StrToInt(table.Cell(row, coordinate))));
    }
}

} // namespace Marlinde
