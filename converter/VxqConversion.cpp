#include "VxqConversion.h"

#include "Brastel.h"
#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "core/StrUtils.h"
#include "model/ItemCatalogue.h"
#include "model/VxqFile.h"

#include <sys/stat.h>

#include <filesystem>

namespace Quornel {

namespace {

namespace fs = std::filesystem;

std::string Normalised(const std::string& resolved)
{
    std::error_code ec;
    fs::path p = fs::absolute(resolved, ec);
    if (ec) return resolved;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : canonical).string();
}

bool SameInode(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void CheckDestination(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath)
{
    if (Trim(kvzPath).empty()) throw EInOutError("No KVZ destination file is named");
    if (!gp2Path.empty() && SameFile(kvzPath, gp2Path))
        throw EInOutError("The KVZ destination file " + kvzPath + " is the GP2.EXE file itself");
    if (!vxqPath.empty() && SameFile(kvzPath, vxqPath))
        throw EInOutError("The KVZ destination file " + kvzPath + " is the VXQ file itself");
}

} // namespace

bool SameFile(const std::string& iniName, const std::string& fileName)
{
    const std::string a = ResolvePath(iniName, true);
    const std::string b = ResolvePath(fileName);
    return SameText(Normalised(a), Normalised(b)) || SameInode(a, b);
}

KvzProject GatherConversion(const std::string& gp2Path, const std::string& vxqPath)
{
    KvzProject project;
    const VxqLedPositions leds = ReadVxqFile(vxqPath);
    for (const VxqLedPosition& led : leds) project.leds.push_back({IntToStr(led.x), IntToStr(led.y)});

    ImportMod(gp2Path.c_str());
    {
        TIniFile mod("Mod.ini");
        for (int n = 0; n < kModelerItemCount; ++n) {
            const std::string section = "LED" + IntToStr(n);
            project.modeler.push_back({mod.ReadString(section, "X", "0"), mod.ReadString(section, "Y", "0"),
                                       mod.ReadString(section, "H", "0"), mod.ReadString(section, "W", "0")});
        }
    }

    ImportLcd(gp2Path.c_str(), 0);
    {
        TIniFile lcd("LCD.ini");
        auto row = [&lcd](const std::string& section) {
            return std::array<std::string, 4>{lcd.ReadString(section, "X", "0"), lcd.ReadString(section, "Y", "0"),
                                              lcd.ReadString(section, "X'", "0"), lcd.ReadString(section, "Y'", "0")};
        };
        for (int r = 0; r < kLcdDataFieldCount; ++r) project.lcd.push_back(row("LED" + IntToStr(r)));
        for (int n = 0; n < kLcdTextCount; ++n) project.lcd.push_back(row("TEXT" + IntToStr(n)));
    }
    return project;
}

void ConvertVxqToKvz(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath)
{
    CheckDestination(gp2Path, vxqPath, kvzPath);
    WriteKvzValueSections(kvzPath, GatherConversion(gp2Path, vxqPath));
}

} // namespace Quornel
