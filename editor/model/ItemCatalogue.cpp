/*
 * Holds each kind's item names in index order. It gives callers a kind's list, its size and the
 * marker name of a row. ItemCatalogue refuses a style outside 0 to 2 before choosing a list.
 * ItemShapeMap bounds-checks the row, then asks MarkerOfRow and maps a negative marker to empty
 * text.
 */
#include "ItemCatalogue.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"
#include "model/MarkerTable.h"

// Entry i names LED row i; record i of a VXQ file holds the position of this item. The list holds
// 29 names, matching kLedItemCount. An initialiser with fewer entries would still compile, leaving
// the rest as empty names.
const std::array<std::string_view, kLedItemCount> LedItemNames = {
    "Help LED1",
    "Help LED2",
    "Help LED3",
    "Help LED4",
    "Help LED5",
    "Help LED6",
    "Help LED7",
    "Gear GAUGE",
    "Gear Help GAUGE",
    "REV LED1",
    "REV LED2",
    "REV LED3",
    "REV LED4",
    "Warning LED1",
    "Warning LED2",
    "Warning LED3",
    "Warning LED4",
    "Opposition Speed LED1",
    "Opposition Speed LED2",
    "Opposition Speed LED3",
    "Opposition Speed LED4",
    "Opposition Speed LED5",
    "In car LED",
    "Op. strenght LED",
    "Pitstop LED",
    "Detail level LED1",
    "Detail level LED2",
    "Detail level LED3",
    "Car damage GAUGE",
};

// The 22 modeler names; a name's index is also its key in a project file.
const std::array<std::string_view, kModelerItemCount> ModelerItemNames = {
    "Driving help",
    "Gears gauge",
    "Sugested gear gauge",
    "Leds",
    "Difficulty level",
    "Pit sign",
    "Detail level",
    "Car damage",
    "LCD text",
    "Replay logo",
    "Realisator logo",
    "Car damage 1",
    "Car damage 2",
    "Car damage 3",
    "Car damage 4",
    "Car damage 5",
    "Car damage 6",
    "Car damage 7",
    "Car damage 8",
    "Car damage 9",
    "Car damage 10",
    "Black flag logo",
};

// Names repeat, for example "MPH" and "FUEL LAPS", so an item is known by its index, never by its
// name. Trailing spaces are part of the names.
const std::array<std::string_view, kLcdItemCount> LcdItemNames = {
    // The data fields.
    "Speed data",
    "Fuel data",
    "Split +/- data",
    "Driver position data",
    "DID split time data",
    "Current lap time data",
    "Number of laps in race data",
    "Current lap in race data",
    "Car number data",
    "Split/Best time data",
    "Number of cars in the race data",
    "Current lap time position data",
    // The texts, in the order the game keeps them.
    "SELECT",
    "TYRE SET",
    "[COMPLETED LAPS]",
    "SELECT FUEL FOR",
    "< -       + >",
    "LAPS",
    "ACCELERATED TIME",
    "CANCEL",
    "FUEL(LAPS 12) ",
    "TYRES(LAPPED 24) ",
    "LEAVE THE PITS ",
    "CAR SETUP    ",
    ">>",
    "FUEL(LAPS 12) ",
    "TYRES(LAPPED 24) ",
    "LEAVE THE PITS ",
    "CAR SETUP    ",
    "FUEL LAPS: -[",
    "]+",
    "STOPS TO GO: -[",
    "]+",
    "MPH",
    "FUEL LAPS",
    "POS    TIME  :  .   ",
    "CAR    BEST  :  .   ",
    "MPH",
    "FUEL LAPS",
    "POS    TIME  :  .   ",
    "CAR    BEST  :  .   ",
    "MPH",
    "FUEL LAPS",
    "POS     LAP   OF    ",
    "CAR     RUNNERS     ",
    "KPH",
    "FUEL LAPS",
    "POS    TIME  :  .   ",
    "CAR    BEST  :  .   ",
    "KPH",
    "FUEL LAPS",
    "POS    TIME  :  .   ",
    "CAR    BEST  :  .   ",
    "KPH",
    "FUEL LAPS",
    "POS     LAP   OF    ",
    "CAR     RUNNERS     ",
    "BEST ",
    "SPLIT ",
    "PRESS FIRE FOR OK",
    "                   ",
    "                    ",
    "STARTING",
    "DATA LOGGER",
    "SUSPENSION FAILURE",
    "LOOSE WHEEL",
    "PUNCTURE",
    "ENGINE PROBLEM",
    "TRANSMISSION PROB.",
    "OIL LEAK",
    "THROTTLE PROBLEM",
    "ELECTRICAL PROBLEM",
    "WATER LEAK",
    "BRAKE PROBLEM",
    "WORN TYRES",
    "MUST COME IN NOW!",
    "TIMES DISQUALIFIED!",
    "LAPS TO GO",
};

namespace {

// A cast can give an ItemStyle of any int, so the range is checked: ItemStyle(3) raises "No item
// style 3".
void CheckStyle(ItemStyle style)
{
    const int value = static_cast<int>(style);
    if (value < 0 || value > 2) throw ERangeError("No item style " + IntToStr(value));
}

} // namespace

std::span<const std::string_view> ItemCatalogue(ItemStyle style)
{
    CheckStyle(style);
    // There is no default case; Lcd breaks out of the switch to the return below, so every valid
    // style returns a list.
    switch (style) {
    case ItemStyle::Led: return LedItemNames;
    case ItemStyle::Modeler: return ModelerItemNames;
    case ItemStyle::Lcd: break;
    }
    return LcdItemNames;
}

int ItemCount(ItemStyle style)
{
    // For example, the modeler kind gives 22.
    return static_cast<int>(ItemCatalogue(style).size());
}

std::string_view ItemShapeMap(ItemStyle style, int row)
{
    // A row out of range gives empty text rather than an error, but an invalid style still raises
    // through ItemCount.
    if (row < 0 || row >= ItemCount(style)) return {};
    const int marker = MarkerOfRow(style, row);
    // A negative marker means the row has no marker.
    if (marker < 0) return {};
    return MarkerTable[static_cast<std::size_t>(marker)].name;
}
