#pragma once
// Texts in UTF-16, as Windows writes "Unicode" files, and their UTF-8 form
// used everywhere else. A UTF-16 file may hold a lone surrogate, which UTF-8
// has no character for: it takes the three bytes that UTF-8 would give its
// number (as WTF-8 does), so a text goes there and back unchanged.
#include <string>
#include <string_view>

enum class ByteOrder { LittleEndian, BigEndian };

// The UTF-8 form of UTF-16 code units of two bytes each; a last byte that
// makes no unit is left out.
std::string Utf16ToUtf8(std::string_view units, ByteOrder order);

// The UTF-16 code units of a UTF-8 text: each character, the three-byte
// form of a lone surrogate included, as its units; a byte that begins no
// character stands for its Windows-1252 character, as a single-byte text
// of a Windows program would.
std::string Utf8ToUtf16(std::string_view text, ByteOrder order);

// What a text reads back as once written in UTF-16: Utf16ToUtf8 of
// Utf8ToUtf16. A well-formed UTF-8 text reads back as it is.
std::string AsReadBackFromUtf16(std::string_view text);
