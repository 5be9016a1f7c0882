#pragma once
// The exchange file that each kind of item travels in: row i of a kind's
// table is row i of its exchange kind.
#include "ExchangeLayout.h"
#include "model/ItemCatalogue.h"
#include "model/ItemCoordinates.h"

constexpr exchange::Kind ExchangeKindOf(ItemStyle style)
{
    switch (style) {
    case ItemStyle::Led: return exchange::Kind::Led;
    case ItemStyle::Modeler: return exchange::Kind::Modeler;
    case ItemStyle::Lcd: break;
    }
    return exchange::Kind::Lcd;
}

// A cell travels under the key of its number: the exchange layout's names
// of the cells and the coordinates they hold are one fact.
static_assert(ItemCell(ItemStyle::Led, ItemCoordinate::Left) == exchange::LedX &&
              ItemCell(ItemStyle::Led, ItemCoordinate::Top) == exchange::LedY);
static_assert(ItemCell(ItemStyle::Modeler, ItemCoordinate::Top) == exchange::ModelerX &&
              ItemCell(ItemStyle::Modeler, ItemCoordinate::Left) == exchange::ModelerY &&
              ItemCell(ItemStyle::Modeler, ItemCoordinate::Height) == exchange::ModelerH &&
              ItemCell(ItemStyle::Modeler, ItemCoordinate::Width) == exchange::ModelerW);
static_assert(ItemCell(ItemStyle::Lcd, ItemCoordinate::X) == exchange::LcdX &&
              ItemCell(ItemStyle::Lcd, ItemCoordinate::Y) == exchange::LcdY &&
              ItemCell(ItemStyle::Lcd, ItemCoordinate::XPrime) == exchange::LcdXPrime &&
              ItemCell(ItemStyle::Lcd, ItemCoordinate::YPrime) == exchange::LcdYPrime);
static_assert(CoordinateCellCount(ItemStyle::Led) == static_cast<int>(exchange::kLedKeys.size()) &&
              CoordinateCellCount(ItemStyle::Modeler) == static_cast<int>(exchange::kModelerKeys.size()) &&
              CoordinateCellCount(ItemStyle::Lcd) == static_cast<int>(exchange::kLcdKeys.size()));
