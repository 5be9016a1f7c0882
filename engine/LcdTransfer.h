#pragma once
// The LCD data fields (fixed offsets) and the LCD text positions (walked
// from the start that the game version selects), to and from "Lcd.ini".
#include <string_view>

namespace brastel {

// Both raise ERangeError for a version outside 0 to 4 before opening the file.
void ImportLcdTables(std::string_view path, int version);
void ExportLcdTables(std::string_view path, int version);

} // namespace brastel
