/*
 * Checks the destination name, then gathers the LED positions of the VXQ file and the modeler and
 * LCD rows of the engine's exchange files into a KvzProject. The project is written only after
 * every read has succeeded. SameFile counts two names as one file when their normalised texts
 * match without regard to case, or when both stat to the same device and inode.
 */
#include "VxqConversion.h"

#include "Brastel.h"
#include "ExchangeRows.h"
#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/StrUtils.h"
#include "VxqFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace Quornel {

namespace {

namespace fs = std::filesystem;

// Makes the name absolute and resolves links in the part that exists. If absolute fails, the text
// is returned as given; if weakly_canonical fails, the lexical normal form is used, so
// "a/../b.kvz" in /home/u gives "/home/u/b.kvz".
std::string Normalised(const std::string& resolved)
{
    std::error_code ec;
    fs::path p = fs::absolute(resolved, ec);
    if (ec) return resolved;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return (ec ? p.lexically_normal() : canonical).string();
}

// False whenever either stat fails, so a destination that does not exist yet can only match by
// name.
bool SameInode(const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The rows of a kind's exchange file, cell by cell as read.
template <exchange::Kind kind, std::size_t Cells>
void AppendRows(std::vector<std::array<std::string, Cells>>& table)
{
    static_assert(exchange::LayoutOf(kind).keys.size() == Cells);
    for (exchange::Row& row : exchange::ReadRows(kind)) {
        std::array<std::string, Cells> cells;
        // Cells are moved rather than copied, as the rows read are not used again.
        std::move(row.begin(), row.end(), cells.begin());
        table.push_back(std::move(cells));
    }
}

void CheckDestination(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath)
{
    // A name made only of spaces counts as no name.
    if (Trim(kvzPath).empty()) throw EInOutError("No KVZ destination file is named");
    // An empty source name is not compared, so an unfilled field does not match the destination.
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
    // Each position becomes two decimal texts, X first and then Y.
    for (const VxqLedPosition& led : leds) project.leds.push_back({IntToStr(led.x), IntToStr(led.y)});

    // The import runs before the rows are read, so the rows come from this gp2.exe.
    ImportMod(gp2Path.c_str());
    AppendRows<exchange::Kind::Modeler>(project.modeler);

    ImportLcd(gp2Path.c_str(), 0);
    AppendRows<exchange::Kind::Lcd>(project.lcd);
    return project;
}

void ConvertVxqToKvz(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath)
{
    // The destination is checked before any file or engine call.
    CheckDestination(gp2Path, vxqPath, kvzPath);
    // GatherConversion returns the whole project before writing starts, so a failed read leaves
    // the project file as it was.
    WriteKvzValueSections(kvzPath, GatherConversion(gp2Path, vxqPath));
}

} // namespace Quornel
