/*
 * Reads a kind's exchange file back as rows of cell texts, one section per row, with no checking
 * or conversion.
 */
#include "ExchangeRows.h"

#include "core/IniFile.h"

namespace exchange {

std::vector<Row> ReadRows(Kind kind)
{
    const Layout layout = LayoutOf(kind);
    TMemIniFile file(layout.fileName);
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(layout.rows));
    for (int r = 0; r < layout.rows; ++r) {
        const std::string section = SectionOf(kind, r);
        Row& row = rows.emplace_back();
        row.reserve(layout.keys.size());
        // Keys are read in the layout's order, so cell k of each row holds the text of key k.
        for (const char* key : layout.keys) row.push_back(file.ReadString(section, key, "0"));
    }
    return rows;
}

} // namespace exchange
