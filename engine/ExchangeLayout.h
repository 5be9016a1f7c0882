#pragma once
// The layout of the three exchange files, the one description that the
// engine, Marlinde and Quornel share. Each kind of table travels in a file
// of its own, named without a directory so that it lies in the Windows
// directory; row r of the kind's table is one section; the value in cell k
// of a row travels under key k of its kind. Plain C++, no Qt.
#include <array>
#include <span>
#include <string>

namespace exchange {

enum class Kind { Led, Modeler, Lcd };

inline constexpr int kLedRows = 29;
inline constexpr int kModelerRows = 22;
// The LCD rows: the data fields first, then the texts.
inline constexpr int kLcdDataFieldRows = 12;
inline constexpr int kLcdTextRows = 66;
inline constexpr int kLcdRows = kLcdDataFieldRows + kLcdTextRows;

// The row of LCD text n.
constexpr int LcdTextRow(int text) { return kLcdDataFieldRows + text; }

// The cells of a row, numbered as the keys of its kind.
enum LedCell : int { LedX, LedY };
// The modeler's first value is the vertical one, its second the horizontal.
enum ModelerCell : int { ModelerX, ModelerY, ModelerH, ModelerW };
enum LcdCell : int { LcdX, LcdY, LcdXPrime, LcdYPrime };

inline constexpr std::array<const char*, 2> kLedKeys{"X", "Y"};
inline constexpr std::array<const char*, 4> kModelerKeys{"X", "Y", "H", "W"};
inline constexpr std::array<const char*, 4> kLcdKeys{"X", "Y", "X'", "Y'"};

struct Layout {
    const char* fileName;
    int rows;
    std::span<const char* const> keys; // cell k travels under keys[k]
};

constexpr Layout LayoutOf(Kind kind)
{
    switch (kind) {
    case Kind::Led: return {"Led.ini", kLedRows, kLedKeys};
    case Kind::Modeler: return {"Mod.ini", kModelerRows, kModelerKeys};
    case Kind::Lcd: break;
    }
    return {"Lcd.ini", kLcdRows, kLcdKeys};
}

// The section of a row: "LED" and the row in decimal (LED0, LED10), except
// LCD text n, row n + 12, which is "TEXT" and n (TEXT0 to TEXT65).
std::string SectionOf(Kind kind, int row);

} // namespace exchange
