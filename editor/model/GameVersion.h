#pragma once
// The edition of gp2.exe, told by the file's exact length.
#include <optional>
#include <string>
#include <string_view>

// An edition's index, 0 to BRASTEL_GAME_VERSIONS - 1 (Brastel.h), or
// nullopt for no version.
using GameVersion = std::optional<int>;

// Measures the file (opened for reading only, closed before returning). A
// file that cannot be opened, or of any other length, has no version.
GameVersion DetectGameVersion(std::string_view path);

// "English", "Dutch", "French", "Italian", "Spanish"; empty for no version.
std::string GameVersionWord(GameVersion version);
