#include "ExchangeFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"

#include <sys/stat.h>
#include <unistd.h>

namespace brastel {

namespace {

// A missing exchange file reads as all defaults; one that is there but
// cannot be read (a folder, no read access) must not pass for missing.
void CheckReadable(const char* fileName)
{
    const std::string path = ResolvePath(fileName, true);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return;
    if (!S_ISREG(st.st_mode) || ::access(path.c_str(), R_OK) != 0)
        throw EInOutError(std::string("Cannot read ") + fileName + ": it is there but cannot be read");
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
