/*
 * Gives an exchange row its section name: TEXT for LCD text rows, LED for all others.
 */
#include "ExchangeLayout.h"

namespace exchange {

std::string SectionOf(Kind kind, int row)
{
    if (kind == Kind::Lcd && row >= kLcdDataFieldRows) return "TEXT" + std::to_string(row - kLcdDataFieldRows);
    return "LED" + std::to_string(row);
}

} // namespace exchange
