/*
 * Maps between Windows-1252 bytes and Unicode characters, and reads and writes UTF-8.
 * Windows1252Character and ByteOf map one way and back. Utf8CharacterAt decodes one character;
 * IsUtf8 and Utf8ToWindows1252 are built on it, and AppendUtf8 encodes one. The length and prefix
 * helpers look only at whether a byte is a continuation byte.
 */
#include "core/Windows1252.h"

#include <array>
#include <cstdint>

namespace {

// The characters of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> ByteOf(char32_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF, the byte is the character's own number. The rest is found
    // by asking Windows1252Character about each byte from 0x80 to 0x9F.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const auto byte = static_cast<unsigned char>(0x80 + i);
        // A byte that the table leaves at 0 stands for the character of its own number, so that
        // character maps back to it. Other numbers from 0x80 to 0x9F have no byte.
        if (Windows1252Character(byte) == c) return byte;
    }
    return std::nullopt;
}

} // namespace

char32_t Windows1252Character(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F) return byte;
    const char32_t c = kHighControls[byte - 0x80];
    return c ? c : byte;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes for up to 11 bits: U+00E9 gives C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Character Utf8CharacterAt(std::string_view s, std::size_t i, bool surrogates)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return {lead, 1};
    std::size_t more;
    char32_t c;
    // The range the second byte must lie in: narrower after E0, ED, F0 and
    // F4, which keeps out the overlong forms, the surrogates and what lies
    // beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // Bytes 80 to BF, C0, C1 and F5 up begin no character: C0 and C1 could only start overlong
    // forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        // With surrogates, ED A0 to ED BF are let through: the three-byte form of a lone
        // surrogate.
        if (lead == 0xED && !surrogates) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    // Every continuation byte must lie before the end: with the lead at i, they are at i+1 to
    // i+more.
    if (i + more >= s.size()) return {}; // cut off at the end
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        // E0 80 80 fails here, its second byte being below A0.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, more + 1};
}

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = Utf8CharacterAt(bytes, i).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) AppendUtf8(out, Windows1252Character(static_cast<unsigned char>(b)));
    return out;
}

namespace {

// Calls put with the Windows-1252 byte of each character; false as soon as
// one has none or the text is no UTF-8.
template <class Put>
bool EachWindows1252Byte(std::string_view text, Put put)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = Utf8CharacterAt(text, i);
        if (length == 0) return false;
        const auto byte = ByteOf(c);
        if (!byte) return false;
        put(*byte);
        i += length;
    }
    return true;
}

} // namespace

std::optional<std::string> Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // One character with no byte, or a break in the UTF-8, gives nullopt; the partial output is
    // dropped.
    if (!EachWindows1252Byte(text, [&](unsigned char byte) { out += static_cast<char>(byte); })) return std::nullopt;
    return out;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    // Each byte that is no continuation byte counts, so a stray lead byte in broken text counts as
    // a character.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view Utf8CharacterPrefix(std::string_view text, std::size_t characters)
{
    std::size_t end = 0;
    // end stops at the lead byte of the first character past the wanted ones: "héllo" with 2 stops
    // at 3, giving "hé". With fewer characters, the whole text is kept.
    for (std::size_t seen = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == characters) break;
    return text.substr(0, end);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    // Steps back past continuation bytes so that the cut falls before a lead byte: "aé" (61 C3 A9)
    // cut at 2 gives "a".
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
