#pragma once
// The LCD data fields (fixed offsets) and the LCD text positions (walked
// from the start that the game version selects), to and from "Lcd.ini".
#include <string_view>

namespace brastel {

// Both raise ERangeError for a version that is no edition (outside 0 to
// GameVersions - 1) before opening the file.
void ImportLcdTables(std::string_view path, int version);
// With write false, everything up to the write is done, and raises as it
// would, but gp2.exe is not changed.
void ExportLcdTables(std::string_view path, int version, bool write = true);

} // namespace brastel
