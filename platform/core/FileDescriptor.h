#pragma once
// The one home of the low-level file code: an owner of a file descriptor
// that closes it on every path, the retry of a call that a signal cut short,
// and reading, writing and flushing that go on until they are done.
#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <sys/types.h>

// Calls call again for as long as a signal cuts it short (-1 with EINTR);
// what it returned last.
template <class Call>
auto RetryAfterSignal(Call call) -> decltype(call())
{
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// An open file descriptor, closed when the object goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes what it holds and takes fd.
    void Reset(int fd = -1);
    // Gives up the descriptor without closing it.
    int Release();

private:
    int fd_ = -1;
};

// How far a read or a write got: the bytes moved, and 0 or the system's
// reason why it stopped short.
struct Transfer {
    std::size_t done = 0;
    int error = 0;
};

// Reads size bytes from offset at, or from where the file stands when at is
// negative; stops short only at the end of the file (error 0) or on an error.
Transfer ReadAll(int fd, void* buffer, std::size_t size, off_t at = -1);

// Appends what is left of the file from where it stands, at most `most`
// bytes; 0, or the system's reason.
int ReadToEnd(int fd, std::string& contents, std::size_t most = std::numeric_limits<std::size_t>::max());

// Writes all of data at offset at, or where the file stands when at is
// negative. A write that takes nothing stops it with EIO.
Transfer WriteAll(int fd, std::string_view data, off_t at = -1);

// Puts what was written to fd on the disk; 0, or the system's reason. A file
// system that keeps nothing to flush (EINVAL) counts as flushed.
int FlushToDisk(int fd);
