/*
 * Holds the gp2.exe offsets of the LCD data fields and the start of the LCD texts for each
 * edition. It builds the value fields of the LED and modeler tables: each field pairs an exchange
 * section and key with a two-byte value at a file offset. Fields are listed key by key, each key
 * covering every record in order.
 */
#include "GameTables.h"

namespace brastel {

// Twelve rows, one per LCD data-field row of the exchange file, each listing four offsets in
// gp2.exe.
const std::array<LcdFieldRow, exchange::kLcdDataFieldRows> LcdFieldOffsets = {{
    {937521, 937534, 937541, 937548},
    {937693, 937700, 937707, 937714},
    {938809, 938816, 938823, 938830},
    {937437, 937444, 937451, 937458},
    {938749, 938756, 938763, 938770},
    {938145, 938152, 938159, 938166},
    {937351, 937364, 937371, 937378},
    {937235, 937248, 937255, 937262},
    {937174, 937189, 937176, 937203},
    {937693, 937700, 937707, 937714},
    {937391, 937404, 937411, 937418},
    {938091, 938098, 938105, 938112},
}};

namespace {
constexpr auto kLcdTextStarts = std::to_array<std::uint32_t>({1430671, 1430695, 1430739, 1430687, 1430751});
// This keeps the table of text starts in step with the number of editions; adding an edition
// without a start fails to compile.
static_assert(kLcdTextStarts.size() == GameVersions, "one LCD text start for each edition");
} // namespace

const std::array<std::uint32_t, GameVersions> LcdTextStart = kLcdTextStarts;

namespace {

// One pass: the cell whose key it moves and where the value lies in each
// record.
struct KeyAt {
    int cell;
    std::uint32_t byte; // within the record
};

// The offset is Start + RecordSize × i + byte. For example, record 3 of a pass at byte 4 lies at
// Start + 3 × RecordSize + 4, and every field is two bytes wide.
template <typename Table, std::size_t N>
std::vector<ValueField> TableFields(exchange::Kind kind, const std::array<KeyAt, N>& passes)
{
    const exchange::Layout layout = exchange::LayoutOf(kind);
    std::vector<ValueField> fields;
    fields.reserve(N * Table::Records);
    for (const KeyAt& pass : passes)
        for (int i = 0; i < Table::Records; ++i)
            fields.push_back({exchange::SectionOf(kind, i), layout.keys[static_cast<std::size_t>(pass.cell)],
                              Table::Start + Table::RecordSize * static_cast<std::uint32_t>(i) + pass.byte, 2});
    return fields;
}

} // namespace

std::vector<ValueField> LedTableFields()
{
    using namespace exchange;
    // In each LED record, X is at byte 0 and Y at byte 4.
    return TableFields<GameLedTable>(Kind::Led, std::array<KeyAt, 2>{{{LedX, 0}, {LedY, 4}}});
}

std::vector<ValueField> ModelerTableFields()
{
    using namespace exchange;
    // The modeler cells are not in record order: X is read from byte 4, Y from byte 0, H from byte
    // 20 and W from byte 16.
    return TableFields<GameModelerTable>(
        Kind::Modeler, std::array<KeyAt, 4>{{{ModelerX, 4}, {ModelerY, 0}, {ModelerH, 20}, {ModelerW, 16}}});
}

} // namespace brastel
