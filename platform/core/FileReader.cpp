#include "core/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* NotRegular(mode_t mode)
{
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "it is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
}

InputFile::InputFile(const std::string& path)
{
    // The kind is looked at before the open, since opening a device can do
    // something of its own; and again on what was opened, which is what
    // counts should the name have changed in between.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        Fail(errno);
        return;
    }
    if (const char* kind = NotRegular(st.st_mode); *kind) {
        reason_ = kind;
        return;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        Fail(errno);
        return;
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(error);
        return;
    }
    if (const char* kind = NotRegular(st.st_mode); *kind) {
        ::close(fd);
        reason_ = kind;
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::size_t>(st.st_size);
}

InputFile::~InputFile()
{
    if (fd_ >= 0) ::close(fd_);
}

bool InputFile::Missing() const { return error_ == ENOENT || error_ == ENOTDIR; }

void InputFile::Fail(int error)
{
    error_ = error;
    reason_ = std::strerror(error);
}

bool InputFile::ReadInto(std::string& contents, std::size_t most)
{
    if (fd_ < 0) return false;
    if (ReadOpenFile(fd_, contents, most)) return true;
    Fail(errno);
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& contents, std::string* reason)
{
    contents.clear();
    InputFile file(path);
    if (file.IsOpen()) contents.reserve(file.Size());
    if (file.ReadInto(contents)) return true;
    if (reason) *reason = file.Reason();
    return false;
}

bool ReadOpenFile(int fd, std::string& contents, std::size_t most)
{
    char buf[65536];
    while (most > 0) {
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, most));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        contents.append(buf, static_cast<std::size_t>(n));
        most -= static_cast<std::size_t>(n);
    }
    return true;
}
