#pragma once
// The exchange file that each kind of item travels in: row i of a kind's
// table is row i of its exchange kind.
#include "ExchangeLayout.h"
#include "model/ItemCatalogue.h"

constexpr exchange::Kind ExchangeKindOf(ItemStyle style)
{
    switch (style) {
    case ItemStyle::Led: return exchange::Kind::Led;
    case ItemStyle::Modeler: return exchange::Kind::Modeler;
    case ItemStyle::Lcd: break;
    }
    return exchange::Kind::Lcd;
}
