#pragma once
// The item markers of the editor window, one entry each, in creation order,
// which is also stacking order (a later marker lies above an earlier one and
// receives the mouse where they overlap): the 29 LED and gauge markers, the
// 11 modeler markers, then the LCD marker lcdshp. lcdshp shows the LCD row
// being edited in the navigator, so it has no row of its own, and no hint.
//
// This table is the one description of the markers. The editor window
// creates its markers from it; ItemShapeMap and the rows with a marker
// (which PlaceShapes places and the project load checks, in ascending row
// order) are derived from it.
#include "model/ItemCatalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

struct MarkerEntry {
    std::string_view name; // the marker's control name
    ItemStyle kind;
    int row; // its row in its kind's table; -1 for lcdshp
    // The design bounds in pixels. Left and Top hold until the first placing;
    // the size of an LED or gauge marker holds for good, that of a modeler
    // marker until its first placing.
    int left;
    int top;
    int width;
    int height;
    std::string_view hint; // empty: none
};

inline constexpr auto MarkerTable = std::to_array<MarkerEntry>({
    {"help1", ItemStyle::Led, 0, 488, 384, 13, 12, "Driving Help LED1"},
    {"help2", ItemStyle::Led, 1, 488, 400, 13, 12, "Driving Help LED2"},
    {"help3", ItemStyle::Led, 2, 488, 416, 13, 12, "Driving Help LED3"},
    {"help4", ItemStyle::Led, 3, 488, 432, 13, 12, "Driving Help LED4"},
    {"help5", ItemStyle::Led, 4, 488, 448, 13, 12, "Driving Help LED5"},
    {"help6", ItemStyle::Led, 5, 488, 464, 13, 12, "Driving Help LED6"},
    {"gear", ItemStyle::Led, 7, 312, 256, 21, 28, "Gear gauge"},
    {"ghelp", ItemStyle::Led, 8, 464, 320, 21, 28, "Gear Help LED"},
    {"rev1", ItemStyle::Led, 9, 240, 280, 11, 11, "1st Rev LED "},
    {"rev2", ItemStyle::Led, 10, 256, 280, 11, 11, "2nd Rev LED"},
    {"rev3", ItemStyle::Led, 11, 272, 280, 11, 11, "3 rd Rev LED"},
    {"rev4", ItemStyle::Led, 12, 288, 280, 11, 11, "4 th Rev LED"},
    {"prob1", ItemStyle::Led, 13, 344, 288, 11, 11, "Warning LED1"},
    {"prob2", ItemStyle::Led, 14, 360, 288, 11, 11, "Warning LED2"},
    {"prob3", ItemStyle::Led, 15, 376, 288, 11, 11, "Warning LED3"},
    {"prob4", ItemStyle::Led, 16, 392, 288, 11, 11, "Warning LED4"},
    {"op1", ItemStyle::Led, 17, 160, 352, 11, 11, "Op. Level LED1"},
    {"op2", ItemStyle::Led, 18, 152, 368, 11, 11, "Op. Level LED2"},
    {"op3", ItemStyle::Led, 19, 152, 384, 11, 11, "Op. Level LED3"},
    {"op4", ItemStyle::Led, 20, 144, 400, 11, 11, "Op. Level LED4"},
    {"op5", ItemStyle::Led, 21, 136, 416, 11, 11, "Op. Level LED5"},
    {"incar", ItemStyle::Led, 22, 480, 352, 17, 17, "Incar LED"},
    {"ops", ItemStyle::Led, 23, 136, 440, 15, 15, "Op. Strenght LED"},
    {"pitled", ItemStyle::Led, 24, 512, 464, 25, 15, "Pit LED"},
    {"det1", ItemStyle::Led, 25, 136, 368, 8, 3, "Detail Level LED1"},
    {"det2", ItemStyle::Led, 26, 136, 376, 8, 3, "Detail Level LED2"},
    {"det3", ItemStyle::Led, 27, 136, 384, 8, 3, "Detail Level LED3"},
    {"damage", ItemStyle::Led, 28, 512, 400, 20, 41, "Car damage gauge"},
    {"help7", ItemStyle::Led, 6, 456, 408, 13, 12, "Driving Help LED7"},
    {"mgearh", ItemStyle::Modeler, 2, 8, 72, 17, 25, "Gear help [MODELER]"},
    {"mgear", ItemStyle::Modeler, 1, 216, 72, 17, 25, "Gear gauge [MODELER]"},
    {"mreal", ItemStyle::Modeler, 10, 512, 144, 57, 49, "Realisator logo [MODELER]"},
    {"mflag", ItemStyle::Modeler, 21, 568, 96, 57, 41, "Black flag logo [MODELER]"},
    {"mhelp", ItemStyle::Modeler, 0, 424, 240, 17, 17, "Help Led [MODELER]"},
    {"mpit", ItemStyle::Modeler, 5, 456, 248, 25, 17, "Pit Led [MODELER]"},
    {"mdiflvl", ItemStyle::Modeler, 4, 480, 265, 17, 15, "Op. Strength [MODELER]"},
    {"mled", ItemStyle::Modeler, 3, 480, 280, 17, 17, "Led [MODELER]"},
    {"mdet", ItemStyle::Modeler, 6, 512, 304, 17, 9, "Detail level [MODELER]"},
    {"mlcd", ItemStyle::Modeler, 8, 256, 104, 9, 9, "LCD text [MODELER]"},
    {"mreplay", ItemStyle::Modeler, 9, 512, 200, 41, 33, "Replay logo [MODELER]"},
    {"lcdshp", ItemStyle::Lcd, -1, 312, 376, 65, 17, ""},
});

// True for the LED, gauge and modeler markers, which the mouse drags; the
// LCD marker is placed by the navigator alone.
constexpr bool Draggable(const MarkerEntry& marker)
{
    return marker.kind != ItemStyle::Lcd;
}

// The number of markers of a kind (29, 11 and 1).
constexpr int MarkerCount(ItemStyle kind)
{
    return static_cast<int>(
        std::count_if(MarkerTable.begin(), MarkerTable.end(), [kind](const MarkerEntry& m) { return m.kind == kind; }));
}

// The index in MarkerTable of the marker of that name. Evaluated while
// compiling: a name that is not in the table does not compile.
consteval std::size_t MarkerIndex(std::string_view name)
{
    for (std::size_t i = 0; i < MarkerTable.size(); ++i)
        if (MarkerTable[i].name == name) return i;
    throw "no marker of that name";
}

// The index in MarkerTable of the marker that shows row `row` of a kind, or
// -1 when the row has none (modeler rows 7 and 11 to 20, every LCD row, a
// row outside the catalogue).
int MarkerOfRow(ItemStyle kind, int row);

namespace MarkerTableDetail {

template <ItemStyle Kind>
constexpr std::array<int, MarkerCount(Kind)> RowsOf()
{
    std::array<int, MarkerCount(Kind)> rows{};
    std::size_t n = 0;
    for (const MarkerEntry& m : MarkerTable)
        if (m.kind == Kind) rows[n++] = m.row;
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace MarkerTableDetail

// The rows of the LED and the modeler table that have a marker, in the order
// in which their markers are placed: ascending (LEDs and gauges 0 to 28;
// modeler items 0 to 6, 8, 9, 10 and 21).
inline constexpr auto LedRowsWithMarker = MarkerTableDetail::RowsOf<ItemStyle::Led>();
inline constexpr auto ModelerRowsWithMarker = MarkerTableDetail::RowsOf<ItemStyle::Modeler>();

// The same for any kind; none for the LCD kind.
std::span<const int> RowsWithMarker(ItemStyle kind);
