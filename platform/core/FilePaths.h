#pragma once
// File names as the Windows run-time sees them: "\" and "/" both separate
// parts, names match without regard to case, and a bare name lives in the
// Windows directory.
#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The directory named by WINDIR when set, otherwise a per-user default
// ($XDG_CONFIG_HOME/marlinde or ~/.config/marlinde). Created on first use.
std::string WindowsDirectory();

// True when the name has no directory part.
bool IsBareFileName(std::string_view name);

// "\" turned into "/".
std::string ToNativeSeparators(std::string_view name);

// The path on disk that a Windows-style name stands for: separators made
// native, each existing part matched without regard to case; parts that do
// not exist are kept as written, so the result can be created. Where a
// folder holds several spellings of a part, the one spelt as written wins,
// failing that the one closest to it (the fewest letters in another case),
// then the smallest in byte order: never the order of the folder's entries.
// With inWindowsDir, a bare name is placed in WindowsDirectory().
std::string ResolvePath(std::string_view name, bool inWindowsDir = false);

bool FileExists(std::string_view name);

// The folder of the running program (from /proc/self/exe).
std::string ProgramDirectory();

// What tells one version of a file from the next: a writer that goes through
// a temporary file and a rename gives a new inode, one that writes in place
// a new size or modification time.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp& other) const;
};

// The stamp of a native path (not resolved); exists is false when there is
// no such file.
FileStamp StampOf(const std::string& path);
