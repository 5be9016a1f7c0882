/*
 * Parses signed 32-bit integers in decimal or hexadecimal, and folds, compares and trims text byte
 * by byte with ASCII-only case rules. TryStrToInt picks the base from the first characters and
 * hands the digits to ParseHex or ParseDecimal; StrToInt raises, with NotAnIntegerMessage,
 * wherever that gives nullopt.
 */
#include "core/StrUtils.h"

#include "core/Exceptions.h"

#include <cstdint>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<int> ParseHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        // Leading zeros do not count toward the eight digits that 32 bits hold, so "$0012345678"
        // is taken and "$123456789" is not.
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    // All 32 bits are kept and taken as int, so eight digits from 80000000 up come out negative:
    // "$FFFFFFFF" gives -1.
    return static_cast<int>(value);
}

std::optional<int> ParseDecimal(std::string_view digits, bool negative)
{
    if (digits.empty()) return std::nullopt;
    // One more for a negative number, so "-2147483648" is taken; the check after every digit keeps
    // value below ten times the limit, well inside 64 bits.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

std::optional<int> TryStrToInt(std::string_view text)
{
    // Only spaces are skipped, not tabs, and nothing is skipped at the end, so "12 " fails.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view rest = text.substr(i);
    if (rest.empty()) return std::nullopt;
    // A hexadecimal number takes no sign: "-$10" reaches ParseDecimal as "$10" and fails. "0x"
    // with no digits fails in ParseHex.
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return ParseHex(rest.substr(1));
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return ParseHex(rest.substr(2));
    bool negative = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    return ParseDecimal(rest, negative);
}

std::string NotAnIntegerMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return message;
}

int StrToInt(std::string_view text)
{
    if (auto value = TryStrToInt(text)) return *value;
    throw EConvertError(NotAnIntegerMessage(text));
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string LowerCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::string_view TrimView(std::string_view text)
{
    // Bytes are compared unsigned, so UTF-8 bytes from 0x80 up are never trimmed.
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
