/*
 * Opens gp2.exe for update only after checking twice, once by path and once on the open
 * descriptor, that it is a regular file with a write bit. It offers reads of byte ranges into
 * FileSpans, positional writes and a flush. Read, write and open loops retry on EINTR. Each other
 * failure goes through Fail, which raises EInOutError naming the quoted file.
 */
#include "GameFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/StrUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brastel {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

} // namespace

GameFile::GameFile(std::string_view path) : name_(path)
{
    // An empty name is refused before any system call is made.
    if (name_.empty()) throw EInOutError("Cannot open gp2.exe: no file name given");
    const std::string native = ResolvePath(name_);
    // Only a regular file is opened: a FIFO or a device could block or
    // answer in its own way. A file that nobody may write is refused for
    // every user, as the read-only attribute is: the superuser could open it
    // for writing all the same.
    struct stat st;
    // The path is checked before opening, so a FIFO or device is refused without ever being
    // opened.
    if (::stat(native.c_str(), &st) != 0) Fail("open for reading and writing", errno);
    CheckOpenable(st);
    do {
        // O_NONBLOCK keeps the open from hanging if the path was replaced by a FIFO after the
        // stat; O_CLOEXEC keeps the descriptor out of child processes.
        fd_ = ::open(native.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Fail("open for reading and writing", errno);
    // The check is repeated on the open descriptor because the path may have changed between stat
    // and open.
    try {
        if (::fstat(fd_, &st) != 0) Fail("open for reading and writing", errno);
        CheckOpenable(st);
    } catch (...) {
        ::close(fd_);
        // It is reset after closing so the destructor, which closes only a non-negative
        // descriptor, does not close it a second time.
        fd_ = -1;
        throw;
    }
}

void GameFile::CheckOpenable(const struct stat& st) const
{
    // A non-empty text from NotRegular names why the file is refused.
    if (const char* kind = NotRegular(st.st_mode); *kind) throw EInOutError("Cannot open " + Quoted(name_) + ": " + kind);
    // 0222 covers the write bits of owner, group and others; a file with none of them is refused
    // even when the open could succeed.
    if ((st.st_mode & 0222) == 0)
        throw EInOutError("Cannot open " + Quoted(name_) + " for reading and writing: it is write-protected");
}

GameFile::~GameFile()
{
    if (fd_ >= 0) ::close(fd_);
}

void GameFile::Fail(const std::string& doing, int error) const
{
    throw EInOutError("Cannot " + doing + " " + Quoted(name_) + ": " + std::strerror(error));
}

std::uint64_t GameFile::Length() const
{
    struct stat st;
    if (::fstat(fd_, &st) != 0) Fail("measure", errno);
    return static_cast<std::uint64_t>(st.st_size);
}

FileSpan GameFile::Read(std::uint32_t begin, std::uint32_t end, const char* what) const
{
    const std::uint64_t length = Length();
    // For example, a file of 1000 bytes asked for [900, 1200) is refused with "it has 1000 bytes,
    // 1200 are needed", and nothing is read.
    if (length < end)
        throw EInOutError(Quoted(name_) + " is too short to hold " + what + ": it has " + IntToStr(static_cast<long long>(length)) +
                          " bytes, " + IntToStr(end) + " are needed");
    std::vector<std::uint8_t> bytes(end - begin);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // pread reads at an explicit offset without moving the file position, and a short read
        // simply continues the loop from begin + done.
        const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(begin + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("read", errno);
        // Reaching the end here means the file shrank after the length check.
        if (n == 0)
            throw EInOutError(Quoted(name_) + " ended while reading " + what + " at offset " + IntToStr(begin + done));
        done += static_cast<std::size_t>(n);
    }
    return FileSpan(begin, std::move(bytes));
}

FileSpan GameFile::ReadUpTo(std::uint32_t begin, std::uint32_t end, const char* what) const
{
    const std::uint64_t length = Length();
    // For example, with a length of 500 and begin 600 this gives an empty span at 600; with a
    // length of 700, begin 600 and end 800 it reads [600, 700).
    if (length <= begin) return FileSpan(begin, {});
    return Read(begin, length < end ? static_cast<std::uint32_t>(length) : end, what);
}

void GameFile::Write(std::uint32_t offset, const std::uint8_t* data, std::size_t size, std::size_t& written)
{
    // written records partial progress even when a later write throws, so the caller knows which
    // bytes to give back.
    written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd_, data + written, size - written, static_cast<off_t>(offset + written));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("write", errno);
        // A write that makes no progress is treated as a failure, which keeps the loop from
        // spinning forever.
        if (n == 0) throw EInOutError("Cannot write " + Quoted(name_) + " at offset " + IntToStr(offset + written));
        written += static_cast<std::size_t>(n);
    }
}

void GameFile::Flush()
{
    // A file system that keeps nothing to flush says EINVAL.
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail("flush to the disk", errno);
}

} // namespace brastel
