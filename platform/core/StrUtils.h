#pragma once
// Text and number routines of the class library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Leading blanks, then an optional sign and decimal digits, or hexadecimal
// digits after "$", "x" or "0x"; signed 32-bit range. Anything else raises
// EConvertError "'<text>' is not a valid integer value".
int StrToInt(std::string_view text);

// The same rule without raising: nullopt where StrToInt would raise.
std::optional<int> TryStrToInt(std::string_view text);

std::string IntToStr(long long value);

// Case folding of the letters A to Z only, whatever the locale, for
// section, key and file names.
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Blanks and control characters (bytes up to the space) removed at both
// ends.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);

// The message raised by StrToInt for a text.
std::string NotAnIntegerMessage(std::string_view text);
