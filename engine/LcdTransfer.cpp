/*
 * Moves the LCD data-field bytes and the LCD text positions between gp2.exe and the LCD exchange
 * file. ReadLcdTables reads both spans, walks the text records and builds one plan of one-byte
 * ValueFields. Import reads each planned byte from the span that holds it; export reads the values
 * back, checks each text's X, and patches against the spans read. The game version picks the text
 * start before any file is opened.
 */
#include "LcdTransfer.h"

#include "BytePatch.h"
#include "ExchangeFile.h"
#include "GameFile.h"
#include "GameTables.h"
#include "LcdTextWalk.h"
#include "core/Exceptions.h"
#include "core/StrUtils.h"

#include <algorithm>

namespace brastel {

namespace {

const char* LcdExchangeFile() { return exchange::LayoutOf(exchange::Kind::Lcd).fileName; }

std::uint32_t TextStart(int version)
{
    if (version < 0 || version >= GameVersions)
        throw ERangeError("Game version " + IntToStr(version) + " is outside 0 to " +
                          IntToStr(GameVersions - 1) + ": the LCD texts cannot be found");
    return LcdTextStart[static_cast<std::size_t>(version)];
}

// Everything the LCD functions touch in gp2.exe, read once.
struct LcdTables {
    FileSpan fields;
    FileSpan texts;
    std::vector<LcdTextRecord> records;
    std::vector<ValueField> plan; // in the order the values are moved
    std::vector<std::size_t> textX; // for each record, its "X" in the plan
};

FileSpan ReadDataFields(const GameFile& file)
{
    // Takes the lowest offset and one past the highest offset over every byte of every row, so
    // that a single read covers all the data fields, including the row that repeats another.
    std::uint32_t begin = LcdFieldOffsets[0].x, end = begin;
    for (const LcdFieldRow& row : LcdFieldOffsets)
        for (std::uint32_t at : {row.x, row.y, row.xPrime, row.yPrime}) {
            begin = std::min(begin, at);
            end = std::max(end, at + 1);
        }
    return file.Read(begin, end, "the LCD data fields");
}

LcdTables ReadLcdTables(const GameFile& file, std::uint32_t start)
{
    FileSpan fields = ReadDataFields(file);
    // ReadUpTo takes as much of the longest possible walk as the file holds, so a short file still
    // reaches WalkLcdTexts, which names the record where the file ends.
    FileSpan texts = file.ReadUpTo(start, start + LcdTextSpanLength, "the LCD texts");
    std::vector<LcdTextRecord> records = WalkLcdTexts(texts, start, file.Name());

    using namespace exchange;
    const auto& key = kLcdKeys;
    std::vector<ValueField> plan;
    std::vector<std::size_t> textX;
    plan.reserve(key.size() * (LcdFieldOffsets.size() + records.size()));
    textX.reserve(records.size());
    // Data-field entries go X, X', Y, Y' for each row. Text entries go X, Y, X', Y', which is
    // their byte order x to x+3. The exchange file is written and read in this plan order.
    for (std::size_t r = 0; r < LcdFieldOffsets.size(); ++r) {
        const LcdFieldRow& row = LcdFieldOffsets[r];
        const std::string section = SectionOf(Kind::Lcd, static_cast<int>(r));
        plan.push_back({section, key[LcdX], row.x, 1});
        plan.push_back({section, key[LcdXPrime], row.xPrime, 1});
        plan.push_back({section, key[LcdY], row.y, 1});
        plan.push_back({section, key[LcdYPrime], row.yPrime, 1});
    }
    for (std::size_t j = 0; j < records.size(); ++j) {
        const std::string section = SectionOf(Kind::Lcd, LcdTextRow(static_cast<int>(j)));
        const std::uint32_t x = records[j].x;
        // This is the plan index of text j's X. With R data-field rows it equals 4R + 4j, and
        // export uses it to check that value.
        textX.push_back(plan.size());
        plan.push_back({section, key[LcdX], x, 1});
        plan.push_back({section, key[LcdY], x + 1, 1});
        plan.push_back({section, key[LcdXPrime], x + 2, 1});
        plan.push_back({section, key[LcdYPrime], x + 3, 1});
    }
    return {std::move(fields), std::move(texts), std::move(records), std::move(plan), std::move(textX)};
}

const FileSpan& SpanOf(const LcdTables& tables, const ValueField& field)
{
    return tables.fields.Holds(field.offset, 1) ? tables.fields : tables.texts;
}

} // namespace

void ImportLcdTables(std::string_view path, int version)
{
    const std::uint32_t start = TextStart(version);
    std::vector<unsigned> values;
    // The GameFile lives only inside the lambda, so it is gone before the exchange file is
    // written.
    LcdTables tables = [&] {
        const GameFile file(path);
        return ReadLcdTables(file, start);
    }();
    values.reserve(tables.plan.size());
    for (const ValueField& f : tables.plan) values.push_back(SpanOf(tables, f).Byte(f.offset));
    WriteExchangeValues(LcdExchangeFile(), tables.plan, values);
}

void ExportLcdTables(std::string_view path, int version, bool write)
{
    const std::uint32_t start = TextStart(version);
    GameFile file(path);
    const LcdTables tables = ReadLcdTables(file, start);
    const std::vector<int> values = ReadExchangeValues(LcdExchangeFile(), tables.plan);

    // A 255 at X of a text without escape byte would read as the escape
    // byte in every later walk and shift this record and all that follow.
    for (std::size_t j = 0; j < tables.records.size(); ++j) {
        const std::size_t i = tables.textX[j];
        // Only the low byte is compared, so 511 is refused as well as 255 for a text without an
        // escape byte.
        if (!tables.records[j].escaped && (values[i] & 0xFF) == LcdTextEscape)
            throw ERangeError(std::string(LcdExchangeFile()) + ", section " + tables.plan[i].section + ": X " +
                              IntToStr(values[i]) +
                              " would be stored as 255, which that text cannot hold (it has no escape byte)");
    }

    BytePatch patch;
    for (std::size_t i = 0; i < tables.plan.size(); ++i)
        patch.Put(tables.plan[i].offset, 1, static_cast<std::uint32_t>(values[i]), SpanOf(tables, tables.plan[i]));
    if (write) patch.Apply(file);
}

} // namespace brastel
