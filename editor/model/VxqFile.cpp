/*
 * Reads the LED positions from a VXQ file. Only the first VxqMinimumSize bytes are read from disk.
 * Each of the VxqLedRecords fixed-size records in the LED table then yields a little-endian x from
 * its first two bytes and a y from its bytes four and five. ReadVxqFile checks the path and reads
 * the head, and ParseVxqBytes decodes it, so ParseVxqBytes can also be given bytes held in memory.
 */
#include "model/VxqFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/StrUtils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The value is little-endian: bytes 0x34 then 0x12 give 0x1234. The caller must keep offset + 1
// inside bytes.
std::uint16_t Unsigned16(std::string_view bytes, std::size_t offset)
{
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

// The first VxqMinimumSize bytes of the file, or fewer when it is shorter.
std::string ReadHead(const std::string& path, const std::string& name)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EInOutError("Unable to open VXQ file " + name);
    struct stat st;
    // Only a regular file is read; a directory or device gets the same open message.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EInOutError("Unable to open VXQ file " + name);
    }
    std::string head(VxqMinimumSize, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        // A read interrupted by a signal is retried and does not count as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            throw EInOutError("Unable to read VXQ file " + name);
        }
        // End of file reached early: the head stays shorter than VxqMinimumSize, and ParseVxqBytes
        // rejects it.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    head.resize(got);
    return head;
}

} // namespace

VxqLedPositions ParseVxqBytes(std::string_view bytes, const std::string& name)
{
    if (bytes.size() < VxqMinimumSize)
        throw EInOutError(name + " is too short for a VXQ file: " + IntToStr(static_cast<long long>(bytes.size())) +
                          " bytes, at least " + IntToStr(static_cast<long long>(VxqMinimumSize)) + " needed");
    VxqLedPositions positions{};
    // Record i starts at VxqLedTableOffset + i * VxqLedRecordSize; bytes 2 and 3 of each record
    // are skipped.
    for (std::size_t i = 0; i < VxqLedRecords; ++i) {
        const std::size_t record = VxqLedTableOffset + i * VxqLedRecordSize;
        positions[i].x = Unsigned16(bytes, record);
        positions[i].y = Unsigned16(bytes, record + 4);
    }
    return positions;
}

VxqLedPositions ReadVxqFile(const std::string& path)
{
    // An empty path is refused before ResolvePath sees it.
    if (path.empty()) throw EInOutError("Unable to open VXQ file: no file named");
    return ParseVxqBytes(ReadHead(ResolvePath(path), path), path);
}
