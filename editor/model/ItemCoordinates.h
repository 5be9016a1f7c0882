#pragma once
// What the value cells of the item tables hold. A row keeps its item's
// coordinates in cells numbered from 0, and which cell holds which
// coordinate depends on the kind; this is the one place that says so.
//
//   coordinate   LED   modeler   LCD
//   Left          0       1       0  (the LCD's X)
//   Top           1       0       1  (the LCD's Y)
//   Height        -       2       -
//   Width         -       3       -
//   X'            -       -       2
//   Y'            -       -       3
//
// Left is the horizontal value and Top the vertical one, in pixels of the
// picture for the LED, gauge and modeler markers. A modeler row's first
// value is its vertical position although its list column, its project
// file section ("MOD X") and its exchange key ("X") call it X; its second
// is the horizontal one, called Y there. The LCD's X and Y are the whole
// parts of its horizontal and vertical value: lcdshp's Left and Top join
// them with X' and Y' (LcdScreenPos). The navigator's X always shows the
// horizontal value and its Y the vertical one, whatever the kind.
#include "model/ItemCatalogue.h"

#include <array>
#include <cstddef>

enum class ItemCoordinate {
    Left,
    Top,
    Height,
    Width,
    XPrime,
    YPrime,
    // The LCD's names, which the navigator shows for every kind.
    X = Left,
    Y = Top,
};

// No cell: the kind has no such coordinate.
inline constexpr int kNoCell = -1;

namespace ItemCoordinatesDetail {

// The table above: [kind][coordinate].
inline constexpr std::array<std::array<int, 6>, 3> Cells = {{
    //  Left  Top  Height   Width    X'       Y'
    {{0, 1, kNoCell, kNoCell, kNoCell, kNoCell}}, // LED
    {{1, 0, 2, 3, kNoCell, kNoCell}},             // modeler
    {{0, 1, kNoCell, kNoCell, 2, 3}},             // LCD
}};

} // namespace ItemCoordinatesDetail

// The cell of a kind's row that holds the coordinate, or kNoCell.
constexpr int ItemCell(ItemStyle kind, ItemCoordinate coordinate)
{
    const auto k = static_cast<std::size_t>(kind);
    const auto c = static_cast<std::size_t>(coordinate);
    if (k >= ItemCoordinatesDetail::Cells.size() || c >= ItemCoordinatesDetail::Cells[k].size()) return kNoCell;
    return ItemCoordinatesDetail::Cells[k][c];
}

constexpr bool HasCoordinate(ItemStyle kind, ItemCoordinate coordinate)
{
    return ItemCell(kind, coordinate) != kNoCell;
}

// The number of cells that hold a coordinate, cells 0 to this number - 1:
// 2 for the LED kind, 4 for the others (the modeler's "Actived ?" cell
// after them holds none).
constexpr int CoordinateCellCount(ItemStyle kind)
{
    int count = 0;
    for (std::size_t c = 0; c < ItemCoordinatesDetail::Cells[0].size(); ++c)
        if (HasCoordinate(kind, static_cast<ItemCoordinate>(c))) ++count;
    return count;
}

namespace ItemCoordinatesDetail {

// Each kind's coordinates fill its cells 0 to CoordinateCellCount - 1, one
// coordinate a cell.
constexpr bool CellsRunFromZero(ItemStyle kind)
{
    const int count = CoordinateCellCount(kind);
    for (int cell = 0; cell < count; ++cell) {
        int holders = 0;
        for (std::size_t c = 0; c < Cells[0].size(); ++c)
            if (ItemCell(kind, static_cast<ItemCoordinate>(c)) == cell) ++holders;
        if (holders != 1) return false;
    }
    return true;
}
static_assert(CellsRunFromZero(ItemStyle::Led) && CellsRunFromZero(ItemStyle::Modeler) &&
              CellsRunFromZero(ItemStyle::Lcd));

} // namespace ItemCoordinatesDetail

// The order in which a marker takes its coordinates from its row (those its
// kind has): Top, Left, Height, Width. The project load checks the values
// of the rows with a marker in the same order.
inline constexpr std::array<ItemCoordinate, 4> MarkerPlacingOrder = {
    ItemCoordinate::Top, ItemCoordinate::Left, ItemCoordinate::Height, ItemCoordinate::Width};
