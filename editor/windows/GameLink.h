#pragma once
// What the import and the export share about the game's executable.
#include "model/GameVersion.h"

#include <string>

namespace Marlinde {

// The path of gp2.exe: the GP2 directory exactly as config's edit `dir`
// holds it, followed at once by "gp2.exe" (no separator is added).
std::string Gp2ExePath();

// The LCD values can travel only with a known edition, which places the
// LCD text records. For a gp2.exe of no known size, the message telling the
// user that the LCD values were not `done` ("imported", "exported"). For a
// gp2.exe that cannot be opened at all, raises EInOutError instead:
// "Cannot open "<path>": <why>" followed by `unopened`, by default
// "; the LCD values were not <done>".
std::string LcdSkippedMessage(const std::string& gp2Path, const std::string& done, const std::string& unopened = {});

} // namespace Marlinde
