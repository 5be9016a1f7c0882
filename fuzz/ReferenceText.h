#pragma once
// What the Windows profile functions see of a file's bytes, worked out from
// their rules alone, for the checks of the fuzz targets: the file's form by
// the mark it begins with (a UTF-8 mark is skipped; UTF-16 in either byte
// order is read as UTF-8, a lone surrogate in the three bytes UTF-8 would
// give its number, a last byte that makes no unit left out; UTF-32 is no
// text at all), then its lines, each ended by a lone CR, an LF or a CRLF.
#include "core/Windows1252.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

inline void PutUtf8(std::string& out, std::uint32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[more] | (c >> (6 * more)));
    for (int k = more - 1; k >= 0; --k) out += static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F));
}

// Code units to UTF-8: a high surrogate followed by a low one make one
// character, any other surrogate stands alone.
inline std::string FromUnits(const std::vector<std::uint16_t>& units)
{
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        PutUtf8(out, c);
    }
    return out;
}

// The length of the UTF-8 sequence at i as the Unicode standard's table of
// well-formed sequences gives it, the three bytes of a surrogate (ED A0 to
// ED BF) allowed; 0 where none begins.
inline std::size_t SequenceAt(std::string_view t, std::size_t i)
{
    struct Row {
        unsigned char first, last, low, high;
        std::size_t length;
    };
    static constexpr Row kRows[] = {
        {0x00, 0x7F, 0x80, 0xBF, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4},
        {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[i + k]); };
    for (const Row& r : kRows) {
        if (b(0) < r.first || b(0) > r.last) continue;
        if (i + r.length > t.size()) return 0;
        if (r.length > 1 && (b(1) < r.low || b(1) > r.high)) return 0;
        for (std::size_t k = 2; k < r.length; ++k)
            if (b(k) < 0x80 || b(k) > 0xBF) return 0;
        return r.length;
    }
    return 0;
}

// The code units of a caller's text in a UTF-16 file: each sequence as its
// character, any other byte as its Windows-1252 character.
inline std::vector<std::uint16_t> ToUnits(std::string_view t)
{
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t n = SequenceAt(t, i);
        std::string one;
        if (n == 0) {
            one = Windows1252ToUtf8(t.substr(i, 1));
            n = 1;
        } else {
            one = std::string(t.substr(i, n));
        }
        i += n;
        std::uint32_t c = static_cast<unsigned char>(one[0]);
        if (one.size() > 1) {
            c &= 0xFFu >> (one.size() + 1);
            for (std::size_t k = 1; k < one.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(one[k]) & 0x3F);
        }
        if (c >= 0x10000) {
            units.push_back(static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(c));
        }
    }
    return units;
}

// What a caller's text reads back as from a UTF-16 file.
inline std::string InUtf16File(std::string_view t) { return FromUnits(ToUnits(t)); }

class Text {
public:
    struct Line {
        std::string_view text, end;
    };

    explicit Text(std::string_view bytes)
    {
        const bool le = bytes.starts_with("\xFF\xFE"), be = bytes.starts_with("\xFE\xFF");
        const bool utf32 = (le && bytes.substr(2, 2) == std::string_view("\0\0", 2)) ||
                           bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4));
        if (utf32) {
            readable = false;
            return;
        }
        if (le || be) {
            utf16 = true;
            mark = bytes.substr(0, 2);
            std::vector<std::uint16_t> units;
            for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
                const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
                units.push_back(static_cast<std::uint16_t>(le ? a | b << 8 : a << 8 | b));
            }
            text = FromUnits(units);
        } else {
            if (bytes.starts_with("\xEF\xBB\xBF")) mark = bytes.substr(0, 3);
            text = bytes.substr(mark.size());
        }
        const std::string_view all = text;
        for (std::size_t pos = 0; pos < all.size();) {
            std::size_t stop = pos;
            while (stop < all.size() && all[stop] != '\r' && all[stop] != '\n') ++stop;
            std::size_t next = stop;
            if (next < all.size()) next += all.substr(next, 2) == "\r\n" ? 2 : 1;
            lines.push_back({all.substr(pos, stop - pos), all.substr(stop, next - stop)});
            pos = next;
        }
        for (const Line& l : lines)
            if (!l.end.empty()) {
                newline = l.end;
                break;
            }
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // A caller's text as the file holds it.
    std::string InFile(std::string_view t) const { return utf16 ? InUtf16File(t) : std::string(t); }

    bool readable = true;
    bool utf16 = false;
    std::string mark;
    std::string text; // after the mark, in UTF-8 for UTF-16
    std::vector<Line> lines;
    std::string_view newline = "\r\n"; // the end of the first line that has one
};

} // namespace reference
