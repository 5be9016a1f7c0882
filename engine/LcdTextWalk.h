#pragma once
// The walk over the 66 LCD text records. A record is a text of 0 to 23
// characters, its NUL, the escape byte 255 or not, then X, Y, X' and Y'; the
// next record follows at once.
#include "FileSpan.h"
#include "GameTables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brastel {

struct LcdTextRecord {
    std::uint32_t start;  // file offset of the first text character
    std::uint32_t length; // characters before the NUL
    bool escaped;         // the escape byte stands after the NUL
    std::uint32_t x;      // file offset of X; Y, X' and Y' follow
};

// The bytes a walk from start may need: every record at its longest.
constexpr std::uint32_t LcdTextSpanLength = static_cast<std::uint32_t>(LcdTextRecords) * LcdTextLongestRecord;

// Walks every record of texts, which holds the file from start on (cut
// short where the file ends). Raises EInOutError, naming fileName and the
// record's section, when the file ends inside a record or a record has no
// NUL within its first 24 bytes.
std::vector<LcdTextRecord> WalkLcdTexts(const FileSpan& texts, std::uint32_t start, const std::string& fileName);

} // namespace brastel
