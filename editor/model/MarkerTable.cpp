/*
 * Checks the marker table's rules while compiling, so an edit that breaks one stops the build. It
 * builds row-indexed lookups of marker indices for the LED and modeler kinds, which MarkerOfRow
 * answers from, and RowsWithMarker hands out the sorted row lists.
 */
#include "model/MarkerTable.h"

namespace {

// What the rest of the program relies on in the table, checked while
// compiling.
constexpr bool EachRowHasAtMostOneMarker()
{
    for (std::size_t i = 0; i < MarkerTable.size(); ++i)
        for (std::size_t j = i + 1; j < MarkerTable.size(); ++j) {
            // Names must be unique because MarkerIndex returns the first match. A kind-and-row
            // pair must be unique because MarkersByRow keeps only the last index written for a
            // row.
            if (MarkerTable[i].name == MarkerTable[j].name) return false;
            if (MarkerTable[i].kind == MarkerTable[j].kind && MarkerTable[i].row == MarkerTable[j].row) return false;
        }
    return true;
}

constexpr bool RowsLieInTheirCatalogue()
{
    for (const MarkerEntry& m : MarkerTable) {
        // LCD entries get a count of 0 here but are judged separately: lcdshp must carry -1, and
        // every other marker a row in [0, count).
        const int rows = m.kind == ItemStyle::Led ? kLedItemCount : m.kind == ItemStyle::Modeler ? kModelerItemCount : 0;
        if (m.kind == ItemStyle::Lcd ? m.row != -1 : m.row < 0 || m.row >= rows) return false;
    }
    return true;
}

static_assert(EachRowHasAtMostOneMarker(), "two markers share a name or a row");
static_assert(RowsLieInTheirCatalogue(), "a marker's row lies outside its kind's catalogue");
static_assert(MarkerCount(ItemStyle::Led) == kLedItemCount, "every LED and gauge row has a marker");
static_assert(MarkerCount(ItemStyle::Lcd) == 1 && MarkerTable.back().kind == ItemStyle::Lcd,
              "lcdshp is the one LCD marker, created last so that it lies above the others");

// For each row of a kind, the index of its marker in MarkerTable, or -1.
template <ItemStyle Kind, int Rows>
constexpr std::array<int, Rows> MarkersByRow()
{
    // Every row starts at -1, so rows without a marker (modeler 7 and 11 to 20) answer -1.
    std::array<int, Rows> markers{};
    markers.fill(-1);
    for (std::size_t i = 0; i < MarkerTable.size(); ++i)
        if (MarkerTable[i].kind == Kind) markers[static_cast<std::size_t>(MarkerTable[i].row)] = static_cast<int>(i);
    return markers;
}

constexpr auto LedMarkers = MarkersByRow<ItemStyle::Led, kLedItemCount>();
constexpr auto ModelerMarkers = MarkersByRow<ItemStyle::Modeler, kModelerItemCount>();

} // namespace

int MarkerOfRow(ItemStyle kind, int row)
{
    // A negative row is turned away before the cast to size_t, which would wrap it to a huge
    // index. Rows past the table and every LCD row also give -1.
    if (row < 0) return -1;
    const auto index = static_cast<std::size_t>(row);
    switch (kind) {
    case ItemStyle::Led: return index < LedMarkers.size() ? LedMarkers[index] : -1;
    case ItemStyle::Modeler: return index < ModelerMarkers.size() ? ModelerMarkers[index] : -1;
    case ItemStyle::Lcd: break;
    }
    return -1;
}

std::span<const int> RowsWithMarker(ItemStyle kind)
{
    switch (kind) {
    case ItemStyle::Led: return LedRowsWithMarker;
    case ItemStyle::Modeler: return ModelerRowsWithMarker;
    case ItemStyle::Lcd: break;
    }
    // The LCD kind gets an empty span, since its one marker has no row.
    return {};
}
