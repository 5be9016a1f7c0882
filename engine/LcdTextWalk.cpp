/*
 * Walks the LCD text records one after another from a start offset and returns, for each record,
 * where its text begins, its length, whether it has the escape byte, and where its four position
 * bytes lie. The end of each record fixes where the next one begins.
 */
#include "LcdTextWalk.h"

#include "GameTables.h"
#include "core/Exceptions.h"
#include "core/StrUtils.h"

namespace brastel {

std::vector<LcdTextRecord> WalkLcdTexts(const FileSpan& texts, std::uint32_t start, const std::string& fileName)
{
    std::vector<LcdTextRecord> records;
    records.reserve(LcdTextRecords);
    std::uint32_t p = start;
    for (int j = 0; j < LcdTextRecords; ++j) {
        const auto section = [j] { return exchange::SectionOf(exchange::Kind::Lcd, exchange::LcdTextRow(j)); };
        auto tooShort = [&] {
            return EInOutError("\"" + fileName + "\" is too short to hold the LCD texts: it ends inside " +
                               section() + " at offset " + IntToStr(p));
        };
        std::uint32_t length = 0;
        while (length < LcdTextWindow && texts.Holds(p + length, 1) && texts.Byte(p + length) != 0) ++length;
        if (length == LcdTextWindow)
            throw EInOutError("\"" + fileName + "\": the LCD text of " + section() + " at offset " + IntToStr(p) +
                              " has no end within " + IntToStr(LcdTextWindow) + " bytes");
        if (!texts.Holds(p + length, 1)) throw tooShort();
        const std::uint32_t pos = p + length + 1;
        if (!texts.Holds(pos, 1)) throw tooShort();
        const bool escaped = texts.Byte(pos) == LcdTextEscape;
        // When the escape byte 255 follows the NUL, X moves one byte further on. For example, a
        // 5-character text at p has its NUL at p+5 and pos at p+6, so X lies at p+7 if escaped and
        // at p+6 if not.
        const std::uint32_t x = escaped ? pos + 1 : pos;
        if (!texts.Holds(x, LcdTextPositionBytes)) throw tooShort();
        records.push_back({p, length, escaped, x});
        p = x + LcdTextPositionBytes;
    }
    return records;
}

} // namespace brastel
