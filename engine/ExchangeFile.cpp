#include "ExchangeFile.h"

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
    std::vector<int> values;
    values.reserve(fields.size());
    for (const ValueField& field : fields) values.push_back(StrToInt(ini.ReadString(field.section, field.key, "0")));
    return values;
}

} // namespace brastel
