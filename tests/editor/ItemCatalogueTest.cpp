// The item catalogue: every caption exactly as the program shows it
// (blanks and spellings included), and which marker shows which row.
#include "model/ItemCatalogue.h"
#include "model/MarkerTable.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

// One expected row of the LED or modeler catalogue: its caption and the object name of the marker
// that shows it.
struct NamedRow {
    int row;
    std::string caption;
    std::string marker;   // empty: the row has no marker
};

// The length is stored apart from the caption so that trailing blanks are counted even where a
// printed caption hides them.
struct LcdRow {
    int row;
    std::string caption;
    std::size_t length;   // counted character by character
};

// 29 LED rows, each with its own marker, in catalogue order.
const NamedRow kLedRows[] = {
    {0, "Help LED1", "help1"},
    {1, "Help LED2", "help2"},
    {2, "Help LED3", "help3"},
    {3, "Help LED4", "help4"},
    {4, "Help LED5", "help5"},
    {5, "Help LED6", "help6"},
    {6, "Help LED7", "help7"},
    {7, "Gear GAUGE", "gear"},
    {8, "Gear Help GAUGE", "ghelp"},
    {9, "REV LED1", "rev1"},
    {10, "REV LED2", "rev2"},
    {11, "REV LED3", "rev3"},
    {12, "REV LED4", "rev4"},
    {13, "Warning LED1", "prob1"},
    {14, "Warning LED2", "prob2"},
    {15, "Warning LED3", "prob3"},
    {16, "Warning LED4", "prob4"},
    {17, "Opposition Speed LED1", "op1"},
    {18, "Opposition Speed LED2", "op2"},
    {19, "Opposition Speed LED3", "op3"},
    {20, "Opposition Speed LED4", "op4"},
    {21, "Opposition Speed LED5", "op5"},
    {22, "In car LED", "incar"},
    {23, "Op. strenght LED", "ops"},
    {24, "Pitstop LED", "pitled"},
    {25, "Detail level LED1", "det1"},
    {26, "Detail level LED2", "det2"},
    {27, "Detail level LED3", "det3"},
    {28, "Car damage GAUGE", "damage"},
};

// 22 modeler rows; "Car damage" (row 7) and "Car damage 1" to "Car damage 10" (rows 11 to 20) have
// no marker.
const NamedRow kModelerRows[] = {
    {0, "Driving help", "mhelp"},
    {1, "Gears gauge", "mgear"},
    {2, "Sugested gear gauge", "mgearh"},
    {3, "Leds", "mled"},
    {4, "Difficulty level", "mdiflvl"},
    {5, "Pit sign", "mpit"},
    {6, "Detail level", "mdet"},
    {7, "Car damage", ""},
    {8, "LCD text", "mlcd"},
    {9, "Replay logo", "mreplay"},
    {10, "Realisator logo", "mreal"},
    {11, "Car damage 1", ""},
    {12, "Car damage 2", ""},
    {13, "Car damage 3", ""},
    {14, "Car damage 4", ""},
    {15, "Car damage 5", ""},
    {16, "Car damage 6", ""},
    {17, "Car damage 7", ""},
    {18, "Car damage 8", ""},
    {19, "Car damage 9", ""},
    {20, "Car damage 10", ""},
    {21, "Black flag logo", "mflag"},
};

// 78 LCD rows. The data fields come first, and a repeated text such as "MPH" (rows 33, 37 and 41)
// stays a row of its own. Rows 60 and 61 hold only blanks, 19 and 20 of them.
const LcdRow kLcdRows[] = {
    {0, "Speed data", 10},
    {1, "Fuel data", 9},
    {2, "Split +/- data", 14},
    {3, "Driver position data", 20},
    {4, "DID split time data", 19},
    {5, "Current lap time data", 21},
    {6, "Number of laps in race data", 27},
    {7, "Current lap in race data", 24},
    {8, "Car number data", 15},
    {9, "Split/Best time data", 20},
    {10, "Number of cars in the race data", 31},
    {11, "Current lap time position data", 30},
    {12, "SELECT", 6},
    {13, "TYRE SET", 8},
    {14, "[COMPLETED LAPS]", 16},
    {15, "SELECT FUEL FOR", 15},
    {16, "< -       + >", 13},
    {17, "LAPS", 4},
    {18, "ACCELERATED TIME", 16},
    {19, "CANCEL", 6},
    {20, "FUEL(LAPS 12) ", 14},
    {21, "TYRES(LAPPED 24) ", 17},
    {22, "LEAVE THE PITS ", 15},
    {23, "CAR SETUP    ", 13},
    {24, ">>", 2},
    {25, "FUEL(LAPS 12) ", 14},
    {26, "TYRES(LAPPED 24) ", 17},
    {27, "LEAVE THE PITS ", 15},
    {28, "CAR SETUP    ", 13},
    {29, "FUEL LAPS: -[", 13},
    {30, "]+", 2},
    {31, "STOPS TO GO: -[", 15},
    {32, "]+", 2},
    {33, "MPH", 3},
    {34, "FUEL LAPS", 9},
    {35, "POS    TIME  :  .   ", 20},
    {36, "CAR    BEST  :  .   ", 20},
    {37, "MPH", 3},
    {38, "FUEL LAPS", 9},
    {39, "POS    TIME  :  .   ", 20},
    {40, "CAR    BEST  :  .   ", 20},
    {41, "MPH", 3},
    {42, "FUEL LAPS", 9},
    {43, "POS     LAP   OF    ", 20},
    {44, "CAR     RUNNERS     ", 20},
    {45, "KPH", 3},
    {46, "FUEL LAPS", 9},
    {47, "POS    TIME  :  .   ", 20},
    {48, "CAR    BEST  :  .   ", 20},
    {49, "KPH", 3},
    {50, "FUEL LAPS", 9},
    {51, "POS    TIME  :  .   ", 20},
    {52, "CAR    BEST  :  .   ", 20},
    {53, "KPH", 3},
    {54, "FUEL LAPS", 9},
    {55, "POS     LAP   OF    ", 20},
    {56, "CAR     RUNNERS     ", 20},
    {57, "BEST ", 5},
    {58, "SPLIT ", 6},
    {59, "PRESS FIRE FOR OK", 17},
    {60, std::string(19, ' '), 19},
    {61, std::string(20, ' '), 20},
    {62, "STARTING", 8},
    {63, "DATA LOGGER", 11},
    {64, "SUSPENSION FAILURE", 18},
    {65, "LOOSE WHEEL", 11},
    {66, "PUNCTURE", 8},
    {67, "ENGINE PROBLEM", 14},
    {68, "TRANSMISSION PROB.", 18},
    {69, "OIL LEAK", 8},
    {70, "THROTTLE PROBLEM", 16},
    {71, "ELECTRICAL PROBLEM", 18},
    {72, "WATER LEAK", 10},
    {73, "BRAKE PROBLEM", 13},
    {74, "WORN TYRES", 10},
    {75, "MUST COME IN NOW!", 17},
    {76, "TIMES DISQUALIFIED!", 19},
    {77, "LAPS TO GO", 10},
};

// Wraps a caption in double quotes so that a failure message shows its leading and trailing
// blanks.
std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

TEST(ItemCatalogue, HoldsTwentyNineLedsTwentyTwoModelerItemsAndSeventyEightLcdItems)
{
    // The catalogue's counts and the expected tables in this file must agree, so that the row
    // loops below cover every item.
    EXPECT_EQ(ItemCount(ItemStyle::Led), 29);
    EXPECT_EQ(ItemCount(ItemStyle::Modeler), 22);
    EXPECT_EQ(ItemCount(ItemStyle::Lcd), 78);
    EXPECT_EQ(std::size(kLedRows), 29u);
    EXPECT_EQ(std::size(kModelerRows), 22u);
    EXPECT_EQ(std::size(kLcdRows), 78u);
}

TEST(ItemCatalogue, LedAndModelerCaptionsAndMarkers)
{
    const struct {
        const char* name;
        ItemStyle style;
        std::span<const NamedRow> rows;
    } kinds[] = {{"LED", ItemStyle::Led, kLedRows}, {"modeler", ItemStyle::Modeler, kModelerRows}};
    for (const auto& kind : kinds)
        for (const NamedRow& expected : kind.rows) {
            SCOPED_TRACE(std::string(kind.name) + " row " + std::to_string(expected.row));
            EXPECT_EQ(Quoted(ItemCatalogue(kind.style)[expected.row]), Quoted(expected.caption));
            // ItemShapeMap names the marker of a row; an empty name means the row has no marker.
            EXPECT_EQ(ItemShapeMap(kind.style, expected.row), expected.marker);
        }
}

TEST(ItemCatalogue, LcdCaptionsKeepEveryBlank)
{
    for (const LcdRow& expected : kLcdRows) {
        SCOPED_TRACE(expected.row);
        const std::string_view caption = ItemCatalogue(ItemStyle::Lcd)[expected.row];
        EXPECT_EQ(Quoted(caption), Quoted(expected.caption));
        // Compares lengths as well as text, so one blank too many or too few at the end of a
        // caption fails.
        EXPECT_EQ(caption.size(), expected.length);
        EXPECT_EQ(ItemShapeMap(ItemStyle::Lcd, expected.row), "");
    }
}

TEST(ItemCatalogue, TheLcdDataFieldsComeFirstAndTheTextsFollowThem)
{
    // The data fields are the captions that end in " data"; every row from
    // kLcdDataFieldCount on is a text.
    for (int row = 0; row < kLcdItemCount; ++row) {
        SCOPED_TRACE(row);
        const std::string_view caption = LcdItemNames[static_cast<std::size_t>(row)];
        // The check runs both ways: a data field after the split fails, and so does a text before
        // it.
        EXPECT_EQ(caption.ends_with(" data"), row < kLcdDataFieldCount) << caption;
    }
}

TEST(ItemShapeMap, RowsOutsideTheCatalogueHaveNoMarker)
{
    // -1 lies just below the LED rows, and 29 and 22 lie just past the last LED and modeler rows.
    EXPECT_EQ(ItemShapeMap(ItemStyle::Led, -1), "");
    EXPECT_EQ(ItemShapeMap(ItemStyle::Led, 29), "");
    EXPECT_EQ(ItemShapeMap(ItemStyle::Modeler, 22), "");
}

TEST(ItemShapeMap, RowsWithAMarkerComeInTheOrderTheyArePlaced)
{
    // All 29 LED rows have a marker, so the expected list is simply 0 to 28.
    std::vector<int> leds(kLedItemCount);
    std::iota(leds.begin(), leds.end(), 0);
    const struct {
        const char* name;
        ItemStyle style;
        std::vector<int> rows;
    } kinds[] = {
        {"LED", ItemStyle::Led, leds},
        {"modeler", ItemStyle::Modeler, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 21}},
        {"LCD", ItemStyle::Lcd, {}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto placed = RowsWithMarker(kind.style);
        // The result of RowsWithMarker is copied into a vector so it can be compared element by
        // element, which checks order as well as membership.
        EXPECT_EQ(std::vector<int>(placed.begin(), placed.end()), kind.rows);
        // The same rows as those ItemShapeMap gives a marker.
        std::vector<int> shown;
        for (int row = 0; row < ItemCount(kind.style); ++row)
            if (!ItemShapeMap(kind.style, row).empty()) shown.push_back(row);
        EXPECT_EQ(shown, kind.rows);
    }
    // The named constant arrays must hold the same rows, in the same order, as the per-style
    // query.
    EXPECT_EQ(std::vector<int>(LedRowsWithMarker.begin(), LedRowsWithMarker.end()), kinds[0].rows);
    EXPECT_EQ(std::vector<int>(ModelerRowsWithMarker.begin(), ModelerRowsWithMarker.end()), kinds[1].rows);
}
