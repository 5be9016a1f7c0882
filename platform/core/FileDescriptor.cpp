/*
 * Implements the descriptor owner and loops that repeat read, write and fsync until the request is
 * done, the file ends or the system reports an error.
 */
#include "core/FileDescriptor.h"

#include <algorithm>
#include <unistd.h>

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) Reset(other.Release());
    return *this;
}

void FileDescriptor::Reset(int fd)
{
    // The descriptor is gone after close whatever it says, also on EINTR.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

int FileDescriptor::Release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

Transfer ReadAll(int fd, void* buffer, std::size_t size, off_t at)
{
    Transfer t;
    char* bytes = static_cast<char*>(buffer);
    while (t.done < size) {
        const ssize_t n = RetryAfterSignal([&] {
            // With pread, the offset moves on by the bytes already done, so a short read resumes
            // in place: at 100 after 40 bytes, it reads from 140.
            return at < 0 ? ::read(fd, bytes + t.done, size - t.done)
                          : ::pread(fd, bytes + t.done, size - t.done, at + static_cast<off_t>(t.done));
        });
        if (n < 0) {
            t.error = errno;
            break;
        }
        // Zero bytes is the end of the file; error stays 0, so callers can tell the end from a
        // failure.
        if (n == 0) break;
        t.done += static_cast<std::size_t>(n);
    }
    return t;
}

int ReadToEnd(int fd, std::string& contents, std::size_t most)
{
    char buf[65536];
    while (most > 0) {
        const Transfer t = ReadAll(fd, buf, std::min(sizeof buf, most));
        contents.append(buf, t.done);
        if (t.error) return t.error;
        // A chunk shorter than asked means the file ended, so no further read is made.
        if (t.done < std::min(sizeof buf, most)) break;
        most -= t.done;
    }
    return 0;
}

Transfer WriteAll(int fd, std::string_view data, off_t at)
{
    Transfer t;
    while (t.done < data.size()) {
        const ssize_t n = RetryAfterSignal([&] {
            return at < 0 ? ::write(fd, data.data() + t.done, data.size() - t.done)
                          : ::pwrite(fd, data.data() + t.done, data.size() - t.done, at + static_cast<off_t>(t.done));
        });
        if (n <= 0) {
            // A write that returns 0 is reported as EIO rather than retried.
            t.error = n < 0 ? errno : EIO;
            break;
        }
        t.done += static_cast<std::size_t>(n);
    }
    return t;
}

int FlushToDisk(int fd)
{
    return RetryAfterSignal([&] { return ::fsync(fd); }) == 0 || errno == EINVAL ? 0 : errno;
}
