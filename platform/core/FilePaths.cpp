#include "core/FilePaths.h"

#include "core/Exceptions.h"
#include "core/StrUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

void MakeDirectories(const std::string& path)
{
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (!partial.empty()) ::mkdir(partial.c_str(), 0755);
    }
}

// The number of letters whose case differs between two names that are
// equal without regard to case.
std::size_t CaseDifferences(std::string_view a, std::string_view b)
{
    std::size_t differences = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differences += a[i] != b[i];
    return differences;
}

// The entry of dir that part names: part itself when an entry is spelt so;
// otherwise, of the entries equal to it without regard to case, the one
// spelt most like it (the fewest letters in another case), and of those the
// smallest in byte order; part when there is none. Where a folder holds
// several such names ("Lcd.ini", "LCD.INI"), the choice never depends on the
// order in which the folder lists its entries.
std::string MatchEntry(const std::string& dir, const std::string& part)
{
    const std::string probe = (dir.empty() ? std::string() : dir + "/") + part;
    if (dir.empty() ? Exists(part) : Exists(probe)) return part;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return part;
    std::string found;
    std::size_t foundDifferences = 0;
    while (dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (!SameText(name, part)) continue;
        const std::size_t differences = CaseDifferences(name, part);
        if (found.empty() || differences < foundDifferences || (differences == foundDifferences && name < found)) {
            found = name;
            foundDifferences = differences;
        }
    }
    ::closedir(d);
    return found.empty() ? part : found;
}

} // namespace

std::string WindowsDirectory()
{
    std::string dir;
    if (const char* env = std::getenv("WINDIR"); env && *env) {
        dir = ToNativeSeparators(env);
    } else {
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/') {
            dir = xdg;
        } else {
            const char* home = std::getenv("HOME");
            dir = std::string(home && *home ? home : "/tmp") + "/.config";
        }
        dir += "/marlinde";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!Exists(dir)) MakeDirectories(dir);
    return dir;
}

bool IsBareFileName(std::string_view name)
{
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos;
}

std::string ToNativeSeparators(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

namespace {

// Each part of a native path matched on disk; only the parts that do not
// exist as written cost a look into their folder.
std::string ResolveNative(const std::string& path)
{
    if (path.empty() || Exists(path)) return path;
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return MatchEntry("", path);
    const std::string last = path.substr(slash + 1);
    const std::string dir = slash == 0 ? std::string("/") : ResolveNative(path.substr(0, slash));
    const std::string prefix = dir == "/" ? dir : dir + "/";
    if (last.empty() || last == "." || last == ".." || !Exists(dir)) return prefix + last;
    return prefix + MatchEntry(dir, last);
}

} // namespace

std::string ResolvePath(std::string_view name, bool inWindowsDir)
{
    std::string path = ToNativeSeparators(name);
    if (inWindowsDir && IsBareFileName(name) && !name.empty()) path = WindowsDirectory() + "/" + path;
    return ResolveNative(path);
}

bool FileExists(std::string_view name)
{
    struct stat st;
    const std::string path = ResolvePath(name);
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ProgramDirectory()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string exe(buf, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash == 0 ? 1 : slash);
}

bool FileStamp::operator==(const FileStamp& o) const
{
    return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
           modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
}

FileStamp StampOf(const std::string& path)
{
    FileStamp s;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = st.st_mtim;
    return s;
}
