#pragma once
// Reading files that someone else may have put in the way: only a regular
// file is opened, and opening never waits. A named pipe, a device, a socket
// or a folder at the name is refused before it is opened, so no read blocks
// for a writer that never comes or goes on without end.
#include <cstddef>
#include <limits>
#include <string>
#include <sys/types.h>

// A regular file open for reading, closed when the object goes.
class InputFile {
public:
    // Opens the file that path names (a native path, not resolved; a
    // symbolic link is followed). Never raises: IsOpen() tells.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // True when nothing stands at the name.
    bool Missing() const;
    // Why the file could not be opened or read: the system's reason, or
    // what kind of file stands there instead of a regular one.
    const std::string& Reason() const { return reason_; }
    int Fd() const { return fd_; }
    // The length of the file when it was opened.
    std::size_t Size() const { return size_; }

    // Appends at most `most` further bytes (all that are left by default);
    // false on a read error, Reason() then says why.
    bool ReadInto(std::string& contents, std::size_t most = std::numeric_limits<std::size_t>::max());

private:
    void Fail(int error);

    int fd_ = -1;
    int error_ = 0;
    std::size_t size_ = 0;
    std::string reason_;
};

// Reads a whole regular file; false when it cannot be opened or read, and
// then *reason, when given, says why.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason = nullptr);

// Reads an open file from where it stands to its end, or at most `most`
// bytes, appending them; false on a read error (errno tells).
bool ReadOpenFile(int fd, std::string& contents, std::size_t most = std::numeric_limits<std::size_t>::max());

// What kind of file a mode stands for when it is no regular file ("it is a
// named pipe, not a regular file"); empty for a regular file.
const char* NotRegular(mode_t mode);
