#include "ExchangeFile.h"

#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"

namespace brastel {

void WriteExchangeValues(const char* fileName, const std::vector<ValueField>& fields,
                         const std::vector<unsigned>& values)
{
    TMemIniFile ini(fileName);
    for (std::size_t i = 0; i < fields.size(); ++i) ini.WriteString(fields[i].section, fields[i].key, IntToStr(values[i]));
    ini.UpdateFile();
}

std::vector<int> ReadExchangeValues(const char* fileName, const std::vector<ValueField>& fields)
{
    TMemIniFile ini(fileName);
    // A missing exchange file reads as all defaults; one that is there but
    // could not be read, or not made sense of, reads as empty too and must
    // not pass for missing.
    if (!ini.Readable()) throw EInOutError(CannotReadMessage(fileName, ini.UnreadableReason()));
    std::vector<int> values;
    values.reserve(fields.size());
    for (const ValueField& field : fields) values.push_back(StrToInt(ini.ReadString(field.section, field.key, "0")));
    return values;
}

} // namespace brastel
