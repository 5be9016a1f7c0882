/*
 * Helpers for the game-link tests: they build a synthetic game directory with its in-memory
 * gp2.exe image, turn that image's LED, modeler and LCD values into the text rows the editor's
 * tables should hold, and check tables, markers and written files against it. MakeGame passes the
 * same edition and seed to both the file and the image. A test can change image.bytes with Put16
 * or Put8 and then call Rewrite to carry those changes to disk. GameRow and TableRow return rows
 * of the same shape, so TablesHoldTheGame compares them directly, while FileHolds checks a written
 * file byte for byte.
 */
#include "GameLinkSupport.h"

#include "core/FilePaths.h"
#include "fixtures/CockpitPicture.h"
#include "model/MarkerTable.h"
#include "ui/TShape.h"
#include "ui/WidgetLimits.h"
#include "windows/ItemTables.h"
#include "windows/Teditor.h"

#include <fstream>
#include <iterator>

using namespace Marlinde;

void SyntheticGame::Rewrite() const
{
    // Put16 and Put8 change only image.bytes; the file at exe sees those changes once this runs.
    fixtures::WriteGp2(exe, image);
}

SyntheticGame MakeGame(const std::string& folder, int edition, bool withPicture, std::uint32_t seed)
{
    SyntheticGame game;
    // The trailing slash lets names be appended directly, as in directory + "gp2.exe".
    game.directory = folder + "/";
    game.exe = fixtures::MakeGameDirectory(folder, edition, seed);
    // Built from the same edition and seed that were passed to MakeGameDirectory.
    game.image = fixtures::MakeGp2(edition, seed);
    if (withPicture) WriteCockpitPicture(folder);
    return game;
}

std::vector<std::string> GameRow(const fixtures::Gp2Image& image, ItemStyle style, int row)
{
    // Each field's numeric value as plain decimal text, the form the table cells are compared in.
    auto text = [](const fixtures::Gp2Field& field) { return std::to_string(field.value); };
    // An LCD position gives four cells in the order X, Y, X', Y'.
    auto position = [&](const fixtures::Gp2LcdPosition& p) {
        return std::vector<std::string>{text(p.x), text(p.y), text(p.xPrime), text(p.yPrime)};
    };
    switch (style) {
    case ItemStyle::Led: {
        // .at() throws for a row beyond the image's list instead of reading past it.
        const auto& led = image.leds.at(static_cast<std::size_t>(row));
        return {text(led.x), text(led.y)};
    }
    case ItemStyle::Modeler: {
        const auto& m = image.modeler.at(static_cast<std::size_t>(row));
        return {text(m.x), text(m.y), text(m.h), text(m.w)};
    }
    // LCD rows are handled after the switch, because they span two lists.
    case ItemStyle::Lcd: break;
    }
    // Data fields come first, then texts: with 3 data fields, row 3 would be text 0.
    if (row < kLcdDataFieldCount) return position(image.lcdFields.at(static_cast<std::size_t>(row)));
    return position(image.lcdTexts.at(static_cast<std::size_t>(row - kLcdDataFieldCount)).position);
}

std::vector<std::string> TableRow(ItemStyle style, int row)
{
    const ItemTable table(style);
    // LED rows have two value cells and the other styles four, matching the lengths GameRow
    // returns.
    const int cells = style == ItemStyle::Led ? 2 : 4;
    std::vector<std::string> values;
    for (int cell = 0; cell < cells; ++cell) values.push_back(table.Cell(row, cell));
    return values;
}

testing::AssertionResult TablesHoldTheGame(const fixtures::Gp2Image& image)
{
    for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) {
        const ItemTable table(style);
        // The row count is checked first, so extra rows are reported and the loop below reads only
        // rows that exist.
        if (table.RowCount() != ItemCount(style))
            return testing::AssertionFailure() << "table " << static_cast<int>(style) << " has "
                                               << table.RowCount() << " rows";
        for (int row = 0; row < ItemCount(style); ++row) {
            // Rows are compared as text, so a cell equal in number but written differently, such
            // as "05" for 5, fails.
            if (TableRow(style, row) != GameRow(image, style, row))
                return testing::AssertionFailure() << "table " << static_cast<int>(style) << ", row " << row
                                                   << " holds " << testing::PrintToString(TableRow(style, row))
                                                   << " in place of "
                                                   << testing::PrintToString(GameRow(image, style, row));
            // Captions must follow catalogue order: row n carries ItemCatalogue(style)[n].
            if (table.Caption(row) != ItemCatalogue(style)[static_cast<std::size_t>(row)])
                return testing::AssertionFailure() << "table " << static_cast<int>(style) << ", row " << row
                                                   << " is captioned " << table.Caption(row);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult MarkersStandAtTheGamePositions(const fixtures::Gp2Image& image)
{
    for (int row = 0; row < kLedItemCount; ++row) {
        const auto& led = image.leds[static_cast<std::size_t>(row)];
        // The expected spot is the game's X and Y passed through ClampWidgetPosition, not the raw
        // values.
        const QPoint expected(ClampWidgetPosition(led.x.value), ClampWidgetPosition(led.y.value));
        const TShape* marker = editor->Marker(ItemStyle::Led, row);
        if (marker->pos() != expected)
            return testing::AssertionFailure() << "LED marker " << row << " stands at " << marker->x() << ", "
                                               << marker->y() << " in place of " << expected.x() << ", "
                                               << expected.y();
    }
    // Only the rows listed in ModelerRowsWithMarker are checked.
    for (int row : ModelerRowsWithMarker) {
        const auto& m = image.modeler[static_cast<std::size_t>(row)];
        // The first value, which travels as "X", is the vertical one.
        const QRect expected(ClampWidgetPosition(m.y.value), ClampWidgetPosition(m.x.value),
                             ClampWidgetSize(m.w.value), ClampWidgetSize(m.h.value));
        const TShape* marker = editor->Marker(ItemStyle::Modeler, row);
        // Place and size are compared together: left from Y, top from X, width from W, height from
        // H.
        if (marker->geometry() != expected)
            return testing::AssertionFailure() << "modeler marker " << row << " has the wrong place or size";
    }
    return testing::AssertionSuccess();
}

void FillTable(ItemStyle style, const std::string& text)
{
    ItemTable table(style);
    // Clearing first leaves the table with exactly ItemCount(style) rows once the loop ends.
    table.Clear();
    for (int row = 0; row < ItemCount(style); ++row) {
        table.AppendRow();
        // At most four cells are written per row, fewer when CellCount is smaller.
        for (int cell = 0; cell < 4 && cell < table.CellCount(); ++cell) table.SetCell(row, cell, text);
    }
    SetItemCaptions(style);
}

void Put16(fixtures::Gp2Image& image, std::uint32_t offset, unsigned value)
{
    // Low byte first: Put16(image, 10, 0x1234) stores 0x34 at 10 and 0x12 at 11. Bits above 16 are
    // dropped, and either offset out of range throws.
    image.bytes.at(offset) = static_cast<std::uint8_t>(value);
    image.bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Put8(fixtures::Gp2Image& image, std::uint32_t offset, unsigned value)
{
    // Only the low 8 bits are kept, so 0x1FF stores 0xFF.
    image.bytes.at(offset) = static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file in binary mode; a file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

testing::AssertionResult FileHolds(const std::string& path, const std::vector<std::uint8_t>& expected)
{
    const std::vector<std::uint8_t> actual = ReadBytes(path);
    // A length mismatch is reported alone, since the byte loop below would otherwise index past
    // the shorter vector.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << path << " has " << actual.size() << " bytes in place of "
                                           << expected.size();
    testing::AssertionResult result = testing::AssertionSuccess();
    int shown = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i]) {
            // The first difference turns the result into a failure, and later ones append to its
            // message.
            if (shown == 0) result = testing::AssertionFailure() << path << " differs at";
            // Only the first eight differing offsets are listed, each with the actual and the
            // expected byte, while shown keeps counting.
            if (shown++ < 8) result << " " << i << " (" << int(actual[i]) << " for " << int(expected[i]) << ")";
        }
    // With 11 differences, eight offsets are listed, followed by "and 3 more offsets".
    if (shown > 8) result << " and " << shown - 8 << " more offsets";
    return result;
}

bool FileExistsInWindowsDirectory(const std::string& name)
{
    return FileExists(WindowsDirectory() + "/" + name);
}
