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

char32_t CharacterOf(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F) return byte;
    const char32_t c = kHighControls[byte - 0x80];
    return c ? c : byte;
}

std::optional<unsigned char> ByteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const auto byte = static_cast<unsigned char>(0x80 + i);
        if (CharacterOf(byte) == c) return byte;
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character at i and its length in bytes; a length of 0 for bytes that
// are no UTF-8.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return {lead, 1};
    std::size_t more;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        c = lead & 0x07;
    } else {
        return {0, 0};
    }
    if (i + more >= s.size()) return {0, 0}; // cut off at the end
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (next < 0x80 || next > 0xBF) return {0, 0};
        if (k == 1) {
            // No overlong forms, no surrogates, nothing beyond U+10FFFF.
            if ((lead == 0xE0 && next < 0xA0) || (lead == 0xED && next > 0x9F) || (lead == 0xF0 && next < 0x90) ||
                (lead == 0xF4 && next > 0x8F))
                return {0, 0};
        }
        c = (c << 6) | (next & 0x3F);
    }
    return {c, more + 1};
}

} // namespace

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto [c, length] = DecodeAt(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(b)));
    return out;
}

namespace {

// Calls put with the Windows-1252 byte of each character; false as soon as
// one has none or the text is no UTF-8.
template <class Put>
bool EachWindows1252Byte(std::string_view text, Put put)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = DecodeAt(text, i);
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
    if (!EachWindows1252Byte(text, [&](unsigned char byte) { out += static_cast<char>(byte); })) return std::nullopt;
    return out;
}

bool FitsWindows1252(std::string_view text)
{
    return EachWindows1252Byte(text, [](unsigned char) {});
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view Utf8CharacterPrefix(std::string_view text, std::size_t characters)
{
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end)
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == characters) break;
    return text.substr(0, end);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
