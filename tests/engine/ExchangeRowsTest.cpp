// The exchange files read back as table rows, the way Marlinde's import and
// Quornel take the engine's values: the fixture spells out independently
// which section and key each cell of each row comes from.
#include "EngineTest.h"
#include "ExchangeRows.h"

#include <map>
#include <utility>

namespace {

using exchange::Kind;
using exchange::Row;

using ExchangeRowsTest = EngineTest;

// The rows the fixture's values make: one per section in their order, the
// cells taken from the keys in the order of the table's cells.
std::vector<Row> FixtureRows(const std::vector<fixtures::Gp2ExchangeValue>& values,
                             const std::vector<std::string>& cellKeys)
{
    std::vector<std::string> sections;
    std::map<std::pair<std::string, std::string>, std::string> value;
    for (const fixtures::Gp2ExchangeValue& v : values) {
        if (sections.empty() || sections.back() != v.section) sections.push_back(v.section);
        value[{v.section, v.key}] = std::to_string(v.value);
    }
    std::vector<Row> rows;
    for (const std::string& section : sections) {
        Row& row = rows.emplace_back();
        for (const std::string& key : cellKeys) row.push_back(value.at({section, key}));
    }
    return rows;
}

} // namespace

TEST_F(ExchangeRowsTest, AnImportReadsBackRowByRowInTheOrderOfTheTablesCells)
{
    struct Case {
        const char* name;
        Kind kind;
        fixtures::Gp2Table table;
        std::vector<std::string> cellKeys;
        std::function<void(const char*)> import;
    };
    const std::vector<Case> cases = {
        {"LEDs", Kind::Led, fixtures::Gp2Table::Leds, {"X", "Y"}, [](const char* p) { ImportLeds(p); }},
        {"modeler", Kind::Modeler, fixtures::Gp2Table::Modeler, {"X", "Y", "H", "W"},
         [](const char* p) { ImportMod(p); }},
        {"LCD", Kind::Lcd, fixtures::Gp2Table::Lcd, {"X", "Y", "X'", "Y'"}, [](const char* p) { ImportLcd(p, 3); }},
    };
    MakeGame(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.import(gp2Path.c_str());
        EXPECT_EQ(exchange::ReadRows(c.kind), FixtureRows(fixtures::ExchangeValues(image, c.table), c.cellKeys));
    }
}

TEST_F(ExchangeRowsTest, EachKeyIsTakenAsItsTextAndWhatIsMissingAsZero)
{
    // Another spelling of the file's name, and of a section's: the same file
    // and section. Text n is row n + 12.
    const std::string text = "[LED11]\r\nX=5\r\nY=\r\nforeign=1\r\n"
                             "[led3]\r\nY=$1F\r\n"
                             "[TEXT0]\r\nX'=abc\r\n"
                             "[TEXT65]\r\nY'=-7\r\n"
                             "[TEXT66]\r\nX=9\r\n";
    WriteExchange("LCD.ini", text);
    std::vector<Row> expected(78, Row(4, "0"));
    expected[11] = {"5", "", "0", "0"};
    expected[3] = {"0", "$1F", "0", "0"};
    expected[12] = {"0", "0", "abc", "0"};
    expected[77] = {"0", "0", "0", "-7"};
    EXPECT_EQ(exchange::ReadRows(Kind::Lcd), expected);
    EXPECT_EQ(ExchangeText("LCD.ini"), text);

    // No file at all: every cell of every row reads "0", and no file appears.
    EXPECT_EQ(exchange::ReadRows(Kind::Modeler), std::vector<Row>(22, Row(4, "0")));
    EXPECT_EQ(WindowsDirectoryEntries(), std::vector<std::string>{"LCD.ini"});
}
