#pragma once
// The files of a GP2 directory, the game's installation directory. Each
// file name is appended to the directory's text as it stands, with no
// separator added: a usable directory ends with "\" (or "/"), and one typed
// without it runs its last folder name into the file name, so that the file
// is not found.
#include <string>

// The game's program, which the engine reads and patches.
std::string GameProgramPath(const std::string& directory);

// The game's own cockpit picture.
std::string CockpitPicturePath(const std::string& directory);
