/*
 * Reads the first bytes of a VXQ file, just enough for its LED records, and decodes each record's
 * X and Y. ReadVxqFile resolves the name, ReadHead opens and reads the file, raising with the
 * system's reason, and ParseVxqBytes checks the length and decodes.
 */
#include "VxqFile.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "core/FileReader.h"
#include "core/StrUtils.h"

namespace {

// Little-endian: bytes 0x34 then 0x12 give 0x1234, that is 4660. The unsigned char casts stop a
// byte of 0x80 or above from sign-extending into the high bits.
std::uint16_t Unsigned16(std::string_view bytes, std::size_t offset)
{
    const auto lo = static_cast<unsigned char>(bytes[offset]);
    const auto hi = static_cast<unsigned char>(bytes[offset + 1]);
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

// The first VxqMinimumSize bytes of the file, or fewer when it is shorter.
// The system's reason is nested in the message.
std::string ReadHead(const std::string& path, const std::string& name)
{
    InputFile file(path);
    if (!file.IsOpen()) ThrowWithReason("Unable to open VXQ file " + name, file.Reason());
    // No layout comes near the limit; a file beyond it is none.
    if (const std::string beyond = BeyondReadLimit(file.Size()); !beyond.empty())
        ThrowWithReason("Unable to read VXQ file " + name, "it is " + beyond);
    std::string head;
    // A file shorter than the limit yields a shorter head, which ParseVxqBytes then refuses.
    if (!file.ReadInto(head, VxqMinimumSize)) ThrowWithReason("Unable to read VXQ file " + name, file.Reason());
    return head;
}

} // namespace

VxqLedPositions ParseVxqBytes(std::string_view bytes, const std::string& name)
{
    // VxqMinimumSize is 244 + 28 × 8 + 6 = 474: the last record starts at 468, and its Y ends at
    // 473.
    if (bytes.size() < VxqMinimumSize)
        throw EInOutError(name + " is too short for a VXQ file: " + IntToStr(static_cast<long long>(bytes.size())) +
                          " bytes, at least " + IntToStr(static_cast<long long>(VxqMinimumSize)) + " needed");
    VxqLedPositions positions{};
    for (std::size_t i = 0; i < VxqLedRecords; ++i) {
        // Record i starts at 244 + 8i; record 1 has X at 252 and Y at 256.
        const std::size_t record = VxqLedTableOffset + i * VxqLedRecordSize;
        positions[i].x = Unsigned16(bytes, record);
        positions[i].y = Unsigned16(bytes, record + 4);
    }
    return positions;
}

VxqLedPositions ReadVxqFile(const std::string& path)
{
    // An empty name is refused before it reaches ResolvePath.
    if (path.empty()) throw EInOutError("Unable to open VXQ file: no file named");
    // The resolved path is the one opened, while messages show the name as given.
    return ParseVxqBytes(ReadHead(ResolvePath(path), path), path);
}
