#pragma once
// Texts in the Windows code page 1252, the single-byte text in which
// Windows programs write INI files, and their UTF-8 form used everywhere
// else.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF, no character cut off at the end).
bool IsUtf8(std::string_view bytes);

// The characters of a Windows-1252 text in UTF-8. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// characters of the same number, as in Latin-1, so every byte has one.
std::string Windows1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when the text is no
// UTF-8 or holds a character that has no byte there.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);
// Whether Utf8ToWindows1252 would give bytes for the text.
bool FitsWindows1252(std::string_view text);

// The number of characters of a UTF-8 text (bytes that begin one).
std::size_t Utf8Length(std::string_view text);

// The longest start of a UTF-8 text that holds at most `bytes` bytes and
// ends at a character's end.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes);
// The start of a UTF-8 text that holds its first `characters` characters.
std::string_view Utf8CharacterPrefix(std::string_view text, std::size_t characters);
