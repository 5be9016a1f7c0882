/*
 * Moves the LED and modeler tables between gp2.exe and their exchange files, as described by a
 * TablePlan. Import reads one span that covers every field and writes the values out; export reads
 * the exchange values, builds a patch against that span, and applies it only when write is true.
 */
#include "TableTransfer.h"

#include "BytePatch.h"
#include "ExchangeFile.h"
#include "GameFile.h"
#include "GameTables.h"

#include <algorithm>

namespace brastel {

namespace {

// The bytes of gp2.exe that hold every field of the plan.
FileSpan ReadTable(const GameFile& file, const TablePlan& plan)
{
    // This starts from the first field, so plan.fields must not be empty. The end is one past the
    // furthest byte reached; for example, a 2-byte field at 100 gives an end of 102.
    std::uint32_t begin = plan.fields.front().offset, end = begin;
    for (const ValueField& f : plan.fields) {
        begin = std::min(begin, f.offset);
        end = std::max(end, f.offset + static_cast<std::uint32_t>(f.width));
    }
    return file.Read(begin, end, plan.what);
}

} // namespace

const TablePlan& LedTablePlan()
{
    // The plan is built on the first call and kept for the rest of the run.
    static const TablePlan plan{exchange::LayoutOf(exchange::Kind::Led).fileName, "the LED table", LedTableFields()};
    return plan;
}

const TablePlan& ModelerTablePlan()
{
    static const TablePlan plan{exchange::LayoutOf(exchange::Kind::Modeler).fileName, "the modeler table",
                                ModelerTableFields()};
    return plan;
}

void ImportTable(std::string_view path, const TablePlan& plan)
{
    std::vector<unsigned> values;
    {
        const GameFile file(path);
        const FileSpan table = ReadTable(file, plan);
        values.reserve(plan.fields.size());
        for (const ValueField& f : plan.fields) values.push_back(table.Value(f.offset, f.width));
    }
    WriteExchangeValues(plan.exchangeFile, plan.fields, values);
}

void ExportTable(std::string_view path, const TablePlan& plan, bool write)
{
    GameFile file(path);
    const FileSpan table = ReadTable(file, plan);
    const std::vector<int> values = ReadExchangeValues(plan.exchangeFile, plan.fields);
    BytePatch patch;
    for (std::size_t i = 0; i < plan.fields.size(); ++i)
        patch.Put(plan.fields[i].offset, plan.fields[i].width, static_cast<std::uint32_t>(values[i]), table);
    if (write) patch.Apply(file);
}

} // namespace brastel
