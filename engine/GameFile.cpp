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
    if (name_.empty()) throw EInOutError("Cannot open gp2.exe: no file name given");
    // Only a regular file is opened, and never waited for: a FIFO or a
    // device could block or answer in its own way.
    RegularFile file = OpenRegularFile(ResolvePath(name_), O_RDWR);
    if (!file.fd.IsOpen()) throw EInOutError("Cannot open for reading and writing " + Quoted(name_) + ": " + file.reason);
    // A file that nobody may write is refused for every user, as the
    // read-only attribute is: the superuser could open it for writing all
    // the same.
    if ((file.st.st_mode & 0222) == 0)
        throw EInOutError("Cannot open " + Quoted(name_) + " for reading and writing: it is write-protected");
    fd_ = std::move(file.fd);
}

GameFile::~GameFile() = default;

void GameFile::Fail(const std::string& doing, int error) const
{
    throw EInOutError("Cannot " + doing + " " + Quoted(name_) + ": " + std::strerror(error));
}

std::uint64_t GameFile::Length() const
{
    struct stat st;
    if (::fstat(fd_.Get(), &st) != 0) Fail("measure", errno);
    return static_cast<std::uint64_t>(st.st_size);
}

FileSpan GameFile::Read(std::uint32_t begin, std::uint32_t end, const char* what) const
{
    const std::uint64_t length = Length();
    if (length < end)
        throw EInOutError(Quoted(name_) + " is too short to hold " + what + ": it has " + IntToStr(static_cast<long long>(length)) +
                          " bytes, " + IntToStr(end) + " are needed");
    std::vector<std::uint8_t> bytes(end - begin);
    const Transfer read = ReadAll(fd_.Get(), bytes.data(), bytes.size(), static_cast<off_t>(begin));
    if (read.error) Fail("read", read.error);
    if (read.done < bytes.size())
        throw EInOutError(Quoted(name_) + " ended while reading " + what + " at offset " + IntToStr(begin + read.done));
    return FileSpan(begin, std::move(bytes));
}

FileSpan GameFile::ReadUpTo(std::uint32_t begin, std::uint32_t end, const char* what) const
{
    const std::uint64_t length = Length();
    if (length <= begin) return FileSpan(begin, {});
    return Read(begin, length < end ? static_cast<std::uint32_t>(length) : end, what);
}

void GameFile::Write(std::uint32_t offset, const std::uint8_t* data, std::size_t size, std::size_t& written)
{
    const Transfer write =
        WriteAll(fd_.Get(), std::string_view(reinterpret_cast<const char*>(data), size), static_cast<off_t>(offset));
    written = write.done;
    if (write.error) Fail("write", write.error);
}

void GameFile::Flush()
{
    if (const int error = FlushToDisk(fd_.Get())) Fail("flush to the disk", error);
}

} // namespace brastel
