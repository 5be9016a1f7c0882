#pragma once
// The edition of gp2.exe, told by the file's exact length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An edition's index, 0 to BRASTEL_GAME_VERSIONS - 1 (Brastel.h), or
// nullopt for no version.
using GameVersion = std::optional<int>;

// The length of a gp2.exe, or, where it cannot be opened, why not.
struct GameFileLength {
    std::optional<std::int64_t> bytes;
    // When there are no bytes: the system's reason, or the kind of file that
    // stands at the name ("it is a named pipe, not a regular file").
    std::string reason;
};

// Measures the file (opened for reading only, closed before returning).
GameFileLength MeasureGameFile(std::string_view path);

// The version of the file's length: a file that cannot be opened, or of any
// other length, has no version.
GameVersion DetectGameVersion(std::string_view path);

// "English", "Dutch", "French", "Italian", "Spanish"; empty for no version.
std::string GameVersionWord(GameVersion version);
