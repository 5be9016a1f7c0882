#include "ExchangeFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"

namespace brastel {

namespace {

// A missing exchange file reads as all defaults; one that is there but
// cannot be read (a folder, no read access) must not pass for missing.
void CheckReadable(const char* fileName)
{
    const InputFile file(ResolvePath(fileName, true));
    if (!file.IsOpen() && !file.Missing()) throw EInOutError(std::string("Cannot read ") + fileName + ": " + file.Reason());
}

} // namespace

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
    // A file that cannot be read looks empty: only then is it worth asking.
    if (!fields.empty() && !ini.SectionExists(fields.front().section)) CheckReadable(fileName);
    std::vector<int> values;
    values.reserve(fields.size());
    for (const ValueField& field : fields) values.push_back(StrToInt(ini.ReadString(field.section, field.key, "0")));
    return values;
}

} // namespace brastel
