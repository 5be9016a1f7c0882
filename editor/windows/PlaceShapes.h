#pragma once
// Moves the markers of one kind to the values of its table.
//
// For each row that has a marker, in ascending order (RowsWithMarker,
// MarkerTable.h), the marker takes its Top, then its Left, and a modeler
// marker then its Height and its Width, each the integer of the cell that
// holds it (ItemCoordinates.h). Modeler rows without a marker are not read.
// The LCD kind has no markers of its own; it places nothing.
//
// Each cell is converted just before its assignment with StrToInt; a text
// that is no integer raises EConvertError there and placing stops, what was
// assigned before keeping its new value. Only rows that exist are read. A
// value is clamped to what a widget can hold; the table text stays as it is.
// The tables hold picture coordinates: every value is shown at the current
// zoom (ZoomView.h).
#include "model/ItemCatalogue.h"

namespace Marlinde {

void PlaceShapes(ItemStyle style);

} // namespace Marlinde
