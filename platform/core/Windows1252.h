#pragma once
// Texts in the Windows code page 1252, the single-byte text in which
// Windows programs write INI files, and their UTF-8 form used everywhere
// else.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are UTF-8: well-formed only, so no overlong form (C0,
// C1, E0 80 to E0 9F, F0 80 to F0 8F), no surrogate (ED A0 to ED BF),
// nothing beyond U+10FFFF (F4 90 and above, F5 to FF), no character cut off.
bool IsUtf8(std::string_view bytes);

// The character that begins at byte i of a text and its length in bytes;
// a length of 0 where the bytes there begin no well-formed UTF-8 character.
// With surrogates, the three bytes that UTF-8 would give a lone UTF-16
// surrogate (ED A0 80 to ED BF BF, as WTF-8 writes one) count as its
// character too.
struct Utf8Character {
    char32_t c = 0;
    std::size_t length = 0;
};
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t i, bool surrogates = false);

// The character of one Windows-1252 byte (see Windows1252ToUtf8).
char32_t Windows1252Character(unsigned char byte);

// Appends the UTF-8 bytes of a character (a surrogate's three, as WTF-8
// does).
void AppendUtf8(std::string& out, char32_t c);

// The characters of a Windows-1252 text in UTF-8. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// characters of the same number, as in Latin-1, so every byte has one.
std::string Windows1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is no
// UTF-8 or holds a character that has no byte there.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// The number of characters of a UTF-8 text (bytes that begin one).
std::size_t Utf8Length(std::string_view text);

// The longest start of a UTF-8 text that holds at most `bytes` bytes and
// ends at a character's end.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes);
// The start of a UTF-8 text that holds its first `characters` characters.
std::string_view Utf8CharacterPrefix(std::string_view text, std::size_t characters);
