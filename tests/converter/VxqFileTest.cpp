/*
 * Tests ReadVxqFile, which reads the LED records of a layout file: 8-byte records from offset 244,
 * x as an unsigned little-endian 16-bit value at record offset 0 and y at offset 4. The files are
 * built with noise around the records and marker values in the unread halves, so reading the wrong
 * offsets shows up. Further tests cover names that differ in case and separator, files too short
 * for their records, paths that are not regular files (run in a time-limited child so a blocking
 * open cannot hang), and a file too large to be a layout.
 */
#include "VxqFile.h"

#include "core/Exceptions.h"
#include "support/ChildProcess.h"
#include "support/FailureOf.h"
#include "support/TestDirectory.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// A file of the given size with noise everywhere, the 29 records at their
// place, and the unread halves of each record set to values that must not
// show in the result.
std::string VxqBytes(std::size_t size, const VxqLedPositions& positions)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xff);
    auto put = [&](std::size_t at, std::uint16_t v) {
        // A value whose second byte would fall past the end is dropped, so a 474-byte file still
        // holds the last y (bytes 472 and 473) but not its trailing 0xDEAD.
        if (at + 1 >= size) return;
        bytes[at] = static_cast<char>(v & 0xff);
        bytes[at + 1] = static_cast<char>(v >> 8);
    };
    for (std::size_t i = 0; i < VxqLedRecords; ++i) {
        const std::size_t r = 244 + 8 * i;
        put(r, positions[i].x);
        // 0xBEEF and 0xDEAD fill the unread halves, so a reader that took them would fail the
        // comparison.
        put(r + 2, 0xBEEF);
        put(r + 4, positions[i].y);
        put(r + 6, 0xDEAD);
    }
    return bytes;
}

VxqLedPositions SamplePositions()
{
    VxqLedPositions p{};
    for (std::size_t i = 0; i < VxqLedRecords; ++i)
        p[i] = {static_cast<std::uint16_t>(10 * i + 1), static_cast<std::uint16_t>(300 + i)};
    p[0] = {0x012C, 0xFFFF};  // 2C 01 is 300; FF FF is 65535, never negative
    p[1] = {0x0A0D, 0x001A};  // line-end and end-of-file bytes read as they are
    // High bit set in x, so it must read as 32768, not as a negative number.
    p[28] = {0x8000, 0x7FFF};
    return p;
}

class VxqFileTest : public DirectoryTest {};

} // namespace

TEST_F(VxqFileTest, ReadsThe29RecordsAsUnsignedLittleEndianValues)
{
    const VxqLedPositions expected = SamplePositions();
    // Sanity check that the bytes 2C 01 give 300.
    EXPECT_EQ(expected[0].x, 300);
    // 474 ends exactly after the last y, 476 holds the full last record, and 5000 adds trailing
    // data that must be ignored.
    for (std::size_t size : {std::size_t{474}, std::size_t{476}, std::size_t{5000}}) {
        SCOPED_TRACE(size);
        TestDirectory::WriteFile(dir.Path("layout.vxq"), VxqBytes(size, expected));
        EXPECT_EQ(ReadVxqFile(dir.Path("layout.vxq")), expected);
    }
}

TEST_F(VxqFileTest, NameIsMatchedAsTheRunTimeSeesIt)
{
    TestDirectory::WriteFile(dir.Path("Designs/Layout.VXQ"), VxqBytes(474, SamplePositions()));
    // Both case and separators differ from the stored "Designs/Layout.VXQ".
    EXPECT_EQ(ReadVxqFile("designs\\layout.vxq"), SamplePositions()); // relative to the current folder
}

TEST_F(VxqFileTest, FileTooShortForItsRecordsIsRefused)
{
    // An empty file, a file ending where the records begin, and one byte short of the 474 needed.
    for (std::size_t size : {std::size_t{0}, std::size_t{244}, std::size_t{473}}) {
        SCOPED_TRACE(size);
        TestDirectory::WriteFile(dir.Path("short.vxq"), VxqBytes(size, SamplePositions()));
        try {
            ReadVxqFile(dir.Path("short.vxq"));
            ADD_FAILURE() << "read a short file";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), dir.Path("short.vxq") + " is too short for a VXQ file: " +
                                                 std::to_string(size) + " bytes, at least 474 needed");
        }
    }
}

TEST_F(VxqFileTest, FileThatCannotBeOpenedIsRefusedAtOnce)
{
    std::filesystem::create_directories(dir.Path("folder.vxq"));
    // Opening a named pipe for reading blocks until a writer appears, which is why the cases run
    // in a child with a time limit.
    ASSERT_EQ(::mkfifo(dir.Path("pipe.vxq").c_str(), 0666), 0);
    // Reading /dev/zero never reaches an end of file.
    std::filesystem::create_symlink("/dev/zero", dir.Path("zero.vxq"));
    struct Case {
        std::string name, reason;
    } cases[] = {
        {dir.Path("missing.vxq"), "No such file or directory"},
        {dir.Path("folder.vxq"), "it is a folder, not a regular file"},
        {dir.Path("pipe.vxq"), "it is a named pipe, not a regular file"},
        {dir.Path("zero.vxq"), "it is a device, not a regular file"},
        {"", ""},
    };
    // In a child with a time limit, so that a read that waits fails the test
    // instead of holding it up.
    const std::string result = RunInChild(
        [&]() -> std::string {
            for (const Case& c : cases) {
                // The failure and its causes are joined by line breaks, matching the "\n" in the
                // expected text.
                const std::string failure = FailureWithCausesOf([&] { ReadVxqFile(c.name); });
                // An empty name gets its own message, without a path.
                const std::string expected = c.name.empty() ? "Unable to open VXQ file: no file named"
                                                            : "Unable to open VXQ file " + c.name + "\n" + c.reason;
                // The first mismatch is returned to the parent and reported there.
                if (failure != expected) return "wrong message: " + failure;
            }
            return "";
        },
        {.seconds = 10});
    EXPECT_EQ(result, "");
}

TEST_F(VxqFileTest, ALayoutLargerThanAnyRealOneIsRefusedUnread)
{
    const std::string path = dir.Path("huge.vxq");
    // VxqMinimumSize bytes of 0x01, then extended with zeros.
    TestDirectory::WriteFile(path, std::string(VxqMinimumSize, '\x01'));
    // 2 << 30 bytes is 2 GiB, far above the 16 MiB limit; resize_file extends it without writing
    // the data.
    std::filesystem::resize_file(path, std::uintmax_t(2) << 30);
    EXPECT_EQ(FailureWithCausesOf([&] { ReadVxqFile(path); }),
              "Unable to read VXQ file " + path + "\nit is larger than 16 MiB, more than any such file holds");
}
