#pragma once
// Where the tables lie inside gp2.exe. The LED, modeler and LCD data-field
// tables sit at the same file offsets in every edition; only the start of the
// LCD text records depends on the edition.
#include "Brastel.h"
#include "ExchangeLayout.h"
#include "ValueField.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brastel {

// One record of 8 bytes per LED row: X at byte 0, Y at byte 4, each 16-bit.
struct GameLedTable {
    static constexpr std::uint32_t Start = 1285244;
    static constexpr std::uint32_t RecordSize = 8;
    static constexpr int Records = exchange::kLedRows;
};

// One record of 32 bytes per modeler row, ending where the LED table begins: "Y" at byte 0, "X" at byte 4, "W" at byte 16, "H" at byte 20,
// each 16-bit.
struct GameModelerTable {
    static constexpr std::uint32_t Start = 1284540;
    static constexpr std::uint32_t RecordSize = 32;
    static constexpr int Records = exchange::kModelerRows;
};

// The four bytes of one LCD data field.
struct LcdFieldRow {
    std::uint32_t x, y, xPrime, yPrime;
};

// One row per data field, the first LCD rows. Row 9 holds the bytes of
// row 1.
extern const std::array<LcdFieldRow, exchange::kLcdDataFieldRows> LcdFieldOffsets;

// The editions of the game, by game version 0 to GameVersions - 1.
constexpr int GameVersions = BRASTEL_GAME_VERSIONS;

// The first LCD text record, by game version.
extern const std::array<std::uint32_t, GameVersions> LcdTextStart;

// One record per LCD text, the LCD rows after the data fields.
constexpr int LcdTextRecords = exchange::kLcdTextRows;
// The bytes that hold a text and its NUL: a text has at most 23 characters.
constexpr std::uint32_t LcdTextWindow = 24;
constexpr std::uint8_t LcdTextEscape = 255;
// X, Y, X' and Y', one byte each, after the NUL or the escape byte.
constexpr std::uint32_t LcdTextPositionBytes = exchange::kLcdKeys.size();
// The longest record: a text of 23 characters and its NUL, the escape
// byte, the positions.
constexpr std::uint32_t LcdTextLongestRecord = LcdTextWindow + 1 + LcdTextPositionBytes;

// The value fields of each table in the order in which they are moved: one
// pass per key, each pass over the records in ascending order.
std::vector<ValueField> LedTableFields();
std::vector<ValueField> ModelerTableFields();

} // namespace brastel
