#pragma once
// Reading files that someone else may have put in the way: only a regular
// file is opened, and opening never waits. A named pipe, a device, a socket
// or a folder at the name is refused before it is opened, so no read blocks
// for a writer that never comes or goes on without end; and again on what
// was opened, should the name have changed in between. Links are followed
// as core/PathWalk.h says: not one that another user made in a folder
// everyone may write to.
#include "core/FileDescriptor.h"

#include <cstddef>
#include <limits>
#include <string>
#include <sys/stat.h>

// A regular file opened for reading (access O_RDONLY) or for reading and
// writing (O_RDWR), and what the system said of it when it was opened.
struct RegularFile {
    FileDescriptor fd;
    struct stat st {};
    // 0 when open; otherwise the system's reason, or EINVAL for a file of
    // another kind.
    int error = 0;
    // Why it is not open: the system's reason, or what kind of file stands
    // there instead of a regular one.
    std::string reason;
};

// Opens the file that the native path (not resolved) names.
RegularFile OpenRegularFile(const std::string& path, int access);
// Opens the file `name` (no link is followed) in the folder open at folder.
RegularFile OpenRegularFileAt(int folder, const std::string& name, int access);

// A regular file open for reading, closed when the object goes.
class InputFile {
public:
    // Opens the file that path names (a native path, not resolved). Never
    // raises: IsOpen() tells.
    explicit InputFile(const std::string& path);

    bool IsOpen() const { return file_.fd.IsOpen(); }
    // True when nothing stands at the name.
    bool Missing() const { return file_.error == ENOENT || file_.error == ENOTDIR; }
    // Why the file could not be opened or read.
    const std::string& Reason() const { return file_.reason; }
    int Fd() const { return file_.fd.Get(); }
    // The length of the file when it was opened.
    std::size_t Size() const { return static_cast<std::size_t>(file_.st.st_size); }

    // Appends at most `most` further bytes (all that are left by default);
    // false on a read error, Reason() then says why.
    bool ReadInto(std::string& contents, std::size_t most = std::numeric_limits<std::size_t>::max());
    // Reads the whole file into contents, as ReadWholeFile does.
    bool ReadWhole(std::string& contents);

private:
    RegularFile file_;
};

// Reads a whole regular file of at most kReadFileSizeLimit bytes (every INI
// file and designer layout); false when it cannot be opened or read, or is
// larger, and then *reason, when given, says why.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason = nullptr);

// What is wrong with a file of this size for ReadWholeFile ("larger than
// 16 MiB, more than any such file holds"), or "" when it is not too large.
// The file writer refuses a text file that would be refused on reading.
std::string BeyondReadLimit(std::size_t size);

// What kind of file a mode stands for when it is no regular file ("it is a
// named pipe, not a regular file"); empty for a regular file.
const char* NotRegular(mode_t mode);
