#pragma once
// Moves the markers of one kind to the values of its table.
//
// LEDs and gauges: for each row in ascending order, the row's marker's Top
// becomes the integer of cell 1, then its Left the integer of cell 0.
// Modeler items: for the rows 0 to 6, 8, 9, 10 and 21 in this order, Top
// from cell 0, Left from cell 1, Height from cell 2, Width from cell 3.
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
