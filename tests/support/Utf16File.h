#pragma once
// Files as a Windows program saves them in UTF-16 ("Unicode"), built from
// their code units, so that a test can hold what UTF-8 cannot (a lone
// surrogate) and compare bytes exactly.
#include "core/Utf16.h"

#include <string>
#include <string_view>

// The bytes of the code units, in the byte order, without a mark.
inline std::string Utf16Units(std::u16string_view units, ByteOrder order = ByteOrder::LittleEndian)
{
    std::string out;
    for (const char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        out += order == ByteOrder::LittleEndian ? low : high;
        out += order == ByteOrder::LittleEndian ? high : low;
    }
    return out;
}

// The same after the byte order mark.
inline std::string Utf16File(std::u16string_view units, ByteOrder order = ByteOrder::LittleEndian)
{
    return Utf16Units(u"\uFEFF", order) + Utf16Units(units, order);
}

// A text of ASCII characters only, one unit each.
inline std::u16string AsciiUnits(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }
