#pragma once
// The converter's one piece of work: the LED and gauge positions of a layout
// file of the designer tool, together with the modeler and LCD values of a
// gp2.exe read through the engine, written as a project file.
#include "model/KvzFile.h"

#include <string>

namespace Quornel {

// Gathers every value first and writes the project file only when all of
// them were read, through a temporary file and a rename: the ten value
// sections in the editor's order, no "Author" section; any "Author" section
// and every other line of an existing project file stay as they were.
//
// In order, each step raising an Exception derived error and leaving the
// project file untouched when it fails:
// 1. the destination must be named, and be neither the gp2.exe nor the VXQ
//    file (names resolved and compared without regard to case, and the same
//    file on disk under another name is caught too);
// 2. the VXQ file is read (too short for its 29 records: refused);
// 3. ImportMod(gp2Path), then the rows of "Mod.ini";
// 4. ImportLcd(gp2Path, 0), then the rows of "Lcd.ini" (text n goes to key
//    n + 12);
// 5. the project file is written.
// The exchange rows are read as ExchangeRows.h reads them: texts, "0" where
// a key is missing. The game version passed to the engine is always 0,
// whatever gp2.exe is named.
void ConvertVxqToKvz(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath);

// The project that steps 2 to 4 gather (author fields empty).
KvzProject GatherConversion(const std::string& gp2Path, const std::string& vxqPath);

// True when the two names lead to the same file. The first is resolved as
// the INI functions do (a bare name lies in the Windows directory), the
// second as the run-time file functions do.
bool SameFile(const std::string& iniName, const std::string& fileName);

} // namespace Quornel
