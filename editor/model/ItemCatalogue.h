#pragma once
// The fixed, ordered list of every cockpit item. An item's index within its
// kind is its identity: its row in its table, its key in a project file,
// its section in the exchange file and its entry in ItemShapeMap.
#include "ExchangeLayout.h"

#include <array>
#include <span>
#include <string_view>

// The three kinds of cockpit item, always numbered and handled in this
// order.
enum class ItemStyle : int { Led = 0, Modeler = 1, Lcd = 2 };

// Each kind has one item per row of its exchange file.
inline constexpr int kLedItemCount = exchange::kLedRows;
inline constexpr int kModelerItemCount = exchange::kModelerRows;
inline constexpr int kLcdItemCount = exchange::kLcdRows;
// LCD rows 0 to 11 are the data fields; text n is row n + 12.
inline constexpr int kLcdDataFieldCount = exchange::kLcdDataFieldRows;
inline constexpr int kLcdTextCount = exchange::kLcdTextRows;

extern const std::array<std::string_view, kLedItemCount> LedItemNames;
extern const std::array<std::string_view, kModelerItemCount> ModelerItemNames;
extern const std::array<std::string_view, kLcdItemCount> LcdItemNames;

// The catalogue list of a kind.
std::span<const std::string_view> ItemCatalogue(ItemStyle style);
int ItemCount(ItemStyle style);

// The name of the editor marker that shows row `row` of a kind, or the
// empty text when the row has none (modeler rows 7 and 11 to 20, every LCD
// row). The LCD kind has one marker of its own, lcdshp, for the row being
// edited in the navigator. Derived from MarkerTable (MarkerTable.h), which
// also gives the rows with a marker in the order they are placed.
std::string_view ItemShapeMap(ItemStyle style, int row);
