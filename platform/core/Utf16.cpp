/*
 * Converts between UTF-16 bytes in either byte order and UTF-8. On the way to UTF-8, surrogate
 * pairs are joined; on the way back, characters above U+FFFF are split into pairs. Bytes that
 * begin no UTF-8 character are taken as Windows-1252.
 */
#include "core/Utf16.h"

#include "core/Windows1252.h"

#include <cstdint>

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;

std::uint16_t UnitAt(std::string_view units, std::size_t i, ByteOrder order)
{
    const auto first = static_cast<unsigned char>(units[i]);
    const auto second = static_cast<unsigned char>(units[i + 1]);
    // Little-endian takes the first byte as the low half: the bytes 3D D8 give 0xD83D.
    return static_cast<std::uint16_t>(order == ByteOrder::LittleEndian ? first | second << 8 : first << 8 | second);
}

void AppendUnit(std::string& out, char32_t unit, ByteOrder order)
{
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8 & 0xFF);
    if (order == ByteOrder::LittleEndian) {
        out += low;
        out += high;
    } else {
        out += high;
        out += low;
    }
}

bool IsHighSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate; }

} // namespace

std::string Utf16ToUtf8(std::string_view units, ByteOrder order)
{
    std::string out;
    out.reserve(units.size() / 2 + units.size() / 16);
    const std::size_t end = units.size() - units.size() % 2;
    for (std::size_t i = 0; i < end; i += 2) {
        char32_t c = UnitAt(units, i, order);
        // A high surrogate followed by a low one becomes one character: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. An unpaired one goes to AppendUtf8 on its own, as three
        // bytes.
        if (IsHighSurrogate(c) && i + 2 < end) {
            const char32_t next = UnitAt(units, i + 2, order);
            if (IsLowSurrogate(next)) {
                c = 0x10000 + ((c - kFirstHighSurrogate) << 10) + (next - kFirstLowSurrogate);
                i += 2;
            }
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToUtf16(std::string_view text, ByteOrder order)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        auto [c, length] = Utf8CharacterAt(text, i, true);
        // Length 0 means no character begins here; the one byte is taken as Windows-1252, so no
        // byte is lost.
        if (length == 0) {
            c = Windows1252Character(static_cast<unsigned char>(text[i]));
            length = 1;
        }
        if (c >= 0x10000) {
            // 0x1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D, and its low ten
            // bits, 0x200, give DE00.
            AppendUnit(out, kFirstHighSurrogate + ((c - 0x10000) >> 10), order);
            AppendUnit(out, kFirstLowSurrogate + ((c - 0x10000) & 0x3FF), order);
        } else {
            AppendUnit(out, c, order);
        }
        i += length;
    }
    return out;
}

std::string AsReadBackFromUtf16(std::string_view text)
{
    return Utf16ToUtf8(Utf8ToUtf16(text, ByteOrder::LittleEndian), ByteOrder::LittleEndian);
}
