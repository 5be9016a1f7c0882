#include "fixtures/PcxWriter.h"
#include "pictureconv/BmpWriter.h"
#include "pictureconv/PcxDecoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

// Found by argument lookup, so it stays outside the unnamed namespace.
void PrintTo(const PcxFormat& f, std::ostream* os) { *os << f.bitsPerPixel << " bits x " << f.planes << " planes"; }

namespace {

// A decoded picture in a buffer of its own, top row first, three bytes a
// pixel (blue, green, red) and no padding.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;

    std::uint32_t At(int x, int y) const
    {
        const std::uint8_t* p = bgr.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return static_cast<std::uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
    }
};

Decoded Decode(std::string_view file)
{
    const PcxPicture picture(file);
    Decoded decoded{picture.Width(), picture.Height(), {}};
    decoded.bgr.resize(static_cast<std::size_t>(decoded.width) * decoded.height * 3);
    picture.DecodeInto({decoded.bgr.data(), static_cast<std::ptrdiff_t>(decoded.width) * 3});
    return decoded;
}

::testing::AssertionResult SamePicture(const TestPicture& expected, const Decoded& actual)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", expected "
                                             << expected.width << "x" << expected.height;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (actual.At(x, y) != expected.At(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << actual.At(x, y) << ", expected " << expected.At(x, y);
    return ::testing::AssertionSuccess();
}

void Put16(std::string& file, std::size_t at, int value)
{
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>(value >> 8);
}

int ColoursOf(PcxFormat format) { return format.planes == 3 ? 1000 : 1 << (format.bitsPerPixel * format.planes); }

struct LayoutCase {
    const char* name;
    PcxOptions options;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PcxLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The header window, padded lines and runs that cross lines change how the
// file is laid out, never the picture.
TEST_P(PcxLayoutTest, DecodesThePictureItWasMadeFrom)
{
    const PcxOptions& options = GetParam().options;
    const TestPicture picture = MakePatternPicture(29, 11, ColoursOf(options.format));
    EXPECT_TRUE(SamePicture(picture, Decode(EncodePcx(picture, options))));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PcxLayoutTest,
    ::testing::Values(LayoutCase{"WindowNotAtOrigin8", {.format = kPcxPaletted8, .xMin = 300, .yMin = 17}},
                      LayoutCase{"WindowNotAtOrigin1", {.format = kPcxMono1, .xMin = 3, .yMin = 65000}},
                      LayoutCase{"PaddedLines8", {.format = kPcxPaletted8, .extraBytesPerLine = 5}},
                      LayoutCase{"PaddedLines24", {.format = kPcxRgb24, .extraBytesPerLine = 2}},
                      LayoutCase{"PaddedLines4Planes", {.format = kPcxPlanar4, .extraBytesPerLine = 3}},
                      LayoutCase{"RunsAcrossLines8", {.format = kPcxPaletted8, .runsAcrossLines = true}},
                      LayoutCase{"RunsAcrossLines24", {.format = kPcxRgb24, .runsAcrossLines = true}},
                      LayoutCase{"RunsAcrossLinesPacked2", {.format = kPcxPacked2, .runsAcrossLines = true}}),
    [](const auto& info) { return std::string(info.param.name); });

class PcxPrefixTest : public ::testing::TestWithParam<PcxFormat> {};

// A file cut anywhere is refused, never read as a picture with made-up
// lines or a made-up palette.
TEST_P(PcxPrefixTest, EveryCutOfTheFileIsRefused)
{
    const TestPicture picture = MakePatternPicture(13, 6, ColoursOf(GetParam()));
    const std::string file = EncodePcx(picture, {.format = GetParam()});
    ASSERT_TRUE(SamePicture(picture, Decode(file)));
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(Decode(std::string_view(file).substr(0, length)), PcxError) << "cut to " << length;
}

INSTANTIATE_TEST_SUITE_P(Formats, PcxPrefixTest,
                         ::testing::Values(kPcxPaletted8, kPcxRgb24, kPcxMono1, kPcxPlanar4, kPcxPacked4,
                                           kPcxPacked2),
                         [](const auto& info) {
                             return std::to_string(info.param.bitsPerPixel) + "BitsX" +
                                    std::to_string(info.param.planes) + "Planes";
                         });

TEST(PcxPaletteTest, MonochromeWithoutHeaderColoursIsBlackAndWhite)
{
    TestPicture picture(10, 2);
    picture.FillRect(0, 0, 5, 2, 0x000000);
    picture.FillRect(5, 0, 5, 2, 0xFFFFFF);
    std::string file = EncodePcx(picture, {.format = kPcxMono1});
    std::fill(file.begin() + 16, file.begin() + 64, '\0');
    EXPECT_TRUE(SamePicture(picture, Decode(file)));
}

TEST(PcxPaletteTest, VersionWithoutPaletteUsesTheStandardSixteenColours)
{
    const std::uint32_t standard[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    TestPicture picture(16, 1);
    for (int i = 0; i < 16; ++i) picture.Set(i, 0, standard[i]);
    std::string file = EncodePcx(picture, {.format = kPcxPlanar4, .version = 3});
    std::fill(file.begin() + 16, file.begin() + 64, '\x7F');
    EXPECT_TRUE(SamePicture(picture, Decode(file)));
}

struct SizeCase {
    const char* name;
    int width;
    int height;
    bool accepted;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class PcxSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PcxSizeTest, SidesUpTo16384AreRead)
{
    const SizeCase& c = GetParam();
    TestPicture picture(c.width, c.height);
    picture.Set(c.width - 1, c.height - 1, 0xFFFFFF);
    const std::string file = EncodePcx(picture, {.format = kPcxMono1});
    if (c.accepted)
        EXPECT_TRUE(SamePicture(picture, Decode(file)));
    else
        EXPECT_THROW(Decode(file), PcxError);
}

INSTANTIATE_TEST_SUITE_P(Sides, PcxSizeTest,
                         ::testing::Values(SizeCase{"Wide16384", 16384, 1, true},
                                           SizeCase{"Tall16384", 1, 16384, true},
                                           SizeCase{"Wide16385", 16385, 1, false},
                                           SizeCase{"Tall16385", 1, 16385, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PixelLimitCase {
    const char* name;
    int width;
    int height;
    bool accepted;
};

void PrintTo(const PixelLimitCase& c, std::ostream* os) { *os << c.name; }

class PcxPixelLimitTest : public ::testing::TestWithParam<PixelLimitCase> {};

// At most 8192 x 8192 pixels in all, whatever the shape; the header alone
// already tells, so a reader can refuse before reading the file.
TEST_P(PcxPixelLimitTest, PicturesUpToTheEditorsLimitAreRead)
{
    const PixelLimitCase& c = GetParam();
    const std::string file = EncodeLargePcx(c.width, c.height);
    if (c.accepted) {
        EXPECT_NO_THROW(CheckPcxHeader(file));
        const PcxPicture picture(file);
        EXPECT_EQ(picture.Width(), c.width);
        EXPECT_EQ(picture.Height(), c.height);
    } else {
        EXPECT_THROW(CheckPcxHeader(std::string_view(file).substr(0, kPcxHeaderSize)), PcxError);
        try {
            PcxPicture{file};
            ADD_FAILURE() << "accepted";
        } catch (const PcxError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("larger than the 67108864 pixels (8192 x 8192)"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pixels, PcxPixelLimitTest,
                         ::testing::Values(PixelLimitCase{"Square8192", 8192, 8192, true},
                                           PixelLimitCase{"Wide16384By4096", 16384, 4096, true},
                                           PixelLimitCase{"Tall4096By16384", 4096, 16384, true},
                                           PixelLimitCase{"Square8193", 8193, 8192, false},
                                           PixelLimitCase{"Wide16384By4097", 16384, 4097, false},
                                           PixelLimitCase{"Side16384", 16384, 16384, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PcxRowsTest : public ::testing::TestWithParam<PcxFormat> {};

// The decoder writes each row where the rows say, bottom up as in a bitmap,
// and not one byte past a row's pixels: the padding a bitmap keeps between
// its rows stays as it was.
TEST_P(PcxRowsTest, WritesOnlyThePixelsOfEachRow)
{
    const TestPicture picture = MakePatternPicture(13, 5, ColoursOf(GetParam()));
    const std::string file = EncodePcx(picture, {.format = GetParam(), .extraBytesPerLine = 3});
    const PcxPicture pcx(file);
    constexpr std::uint8_t kUntouched = 0xEE;
    const std::ptrdiff_t stride = 13 * 3 + 5;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(stride) * 5 + 7, kUntouched);
    pcx.DecodeInto({buffer.data() + 4 * stride, -stride});

    for (int y = 0; y < 5; ++y) {
        const std::uint8_t* row = buffer.data() + (4 - y) * stride;
        for (int x = 0; x < 13; ++x) {
            const std::uint8_t* bgr = row + 3 * x;
            EXPECT_EQ(static_cast<std::uint32_t>(bgr[2]) << 16 | bgr[1] << 8 | bgr[0], picture.At(x, y)) << x << "," << y;
        }
        for (std::ptrdiff_t i = 13 * 3; i < stride; ++i) EXPECT_EQ(row[i], kUntouched) << "row " << y << " byte " << i;
    }
    for (std::size_t i = static_cast<std::size_t>(stride) * 5; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], kUntouched);
}

INSTANTIATE_TEST_SUITE_P(Formats, PcxRowsTest,
                         ::testing::Values(kPcxPaletted8, kPcxRgb24, kPcxMono1, kPcxPlanar4, kPcxPacked4,
                                           kPcxPacked2),
                         [](const auto& info) {
                             return std::to_string(info.param.bitsPerPixel) + "BitsX" +
                                    std::to_string(info.param.planes) + "Planes";
                         });

// A file with a tail of tailLength bytes put in where its data ends (before
// the palette of a 256-colour picture, which stays at the file's end), given
// out in pieces of at most `piece` bytes. The tail's bytes are never held.
// The source notes whether a byte of the tail was given out, and the
// furthest byte of the data (the palette aside) that was asked for.
class TailedSource : public PcxSource {
public:
    TailedSource(std::string file, bool paletteAtEnd, std::uint64_t tailLength, std::size_t piece)
        : file_(std::move(file)), tailAt_(file_.size() - (paletteAtEnd ? 769 : 0)), tailLength_(tailLength),
          piece_(piece)
    {
    }
    std::uint64_t Size() const override { return file_.size() + tailLength_; }
    std::string_view Read(std::uint64_t offset, std::size_t most) override
    {
        if (offset < tailAt_ + tailLength_) furthestAsked_ = std::max(furthestAsked_, offset + most);
        const std::size_t count = std::min(most, piece_);
        if (offset < tailAt_)
            return std::string_view(file_).substr(offset, std::min<std::uint64_t>(count, tailAt_ - offset));
        if (offset >= tailAt_ + tailLength_) return std::string_view(file_).substr(offset - tailLength_, count);
        tailGiven_ = true;
        zeros_.assign(std::min<std::uint64_t>(count, tailAt_ + tailLength_ - offset), '\0');
        return zeros_;
    }
    bool TailGiven() const { return tailGiven_; }
    std::uint64_t FurthestAsked() const { return furthestAsked_; }

private:
    std::string file_;
    std::uint64_t tailAt_;
    std::uint64_t tailLength_;
    std::size_t piece_;
    std::string zeros_;
    bool tailGiven_ = false;
    std::uint64_t furthestAsked_ = 0;
};

struct SourceCase {
    const char* name;
    PcxOptions options;
    std::size_t piece;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class PcxSourceTest : public ::testing::TestWithParam<SourceCase> {};

// However the source gives out the file, a byte at a time or in pieces that
// split runs, the picture is the same. Of a long tail after the data (here
// 2 GiB) the reader asks for no more than the header's worst case allows,
// two bytes of data for each byte of its lines, and takes nothing that the
// lines do not need.
TEST_P(PcxSourceTest, DecodesFromPiecesAndNeverReadsATail)
{
    const SourceCase& c = GetParam();
    const TestPicture picture = MakePatternPicture(29, 11, ColoursOf(c.options.format));
    const std::string file = EncodePcx(picture, c.options);
    const bool paletteAtEnd = c.options.format.bitsPerPixel == 8 && c.options.format.planes == 1;
    TailedSource source(file, paletteAtEnd, std::uint64_t{2} << 30, c.piece);
    const PcxPicture pcx(source);
    Decoded decoded{pcx.Width(), pcx.Height(), {}};
    decoded.bgr.resize(static_cast<std::size_t>(decoded.width) * decoded.height * 3);
    pcx.DecodeInto({decoded.bgr.data(), static_cast<std::ptrdiff_t>(decoded.width) * 3});

    EXPECT_TRUE(SamePicture(picture, decoded));
    const auto bytesPerLine = static_cast<std::uint8_t>(file[66]) | static_cast<std::uint8_t>(file[67]) << 8;
    EXPECT_LE(source.FurthestAsked(), kPcxHeaderSize + 2u * c.options.format.planes * bytesPerLine * 11);
    EXPECT_FALSE(source.TailGiven());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PcxSourceTest,
    ::testing::Values(SourceCase{"Paletted8ByteByByte", {.format = kPcxPaletted8}, 1},
                      SourceCase{"Paletted8RunsAcrossLinesInThrees", {.format = kPcxPaletted8, .runsAcrossLines = true}, 3},
                      SourceCase{"Rgb24ByteByByte", {.format = kPcxRgb24}, 1},
                      SourceCase{"Rgb24PaddedInFives", {.format = kPcxRgb24, .extraBytesPerLine = 2}, 5},
                      SourceCase{"Planar4InSevens", {.format = kPcxPlanar4}, 7},
                      SourceCase{"Mono1Whole", {.format = kPcxMono1}, std::size_t{1} << 20}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads the file and decodes it into a bitmap as import.xqz does, with 64
// MiB of address space to spare, and ends the process: 0 for PcxError, 1 for
// a picture, 2 for any other exception.
[[noreturn]] void ConvertWithLittleMemory(const std::string& file)
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t size = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{64} << 20);
    const rlimit limit{size, size};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
        const PcxPicture picture(file);
        BmpFile bitmap(picture.Width(), picture.Height());
        picture.DecodeInto(bitmap.Rows());
    } catch (const PcxError&) {
        std::_Exit(0);
    } catch (...) {
        std::_Exit(2);
    }
    std::_Exit(1);
}

// A tiny file that claims the largest true-colour picture (a 192 MiB
// bitmap) is refused from its length, before room for the bitmap is taken:
// with little memory to spare it still ends in PcxError, not in bad_alloc.
TEST(PcxSizeTest, HugeClaimWithLittleDataIsRefusedBeforeTakingRoom)
{
    std::string file = EncodePcx(MakePatternPicture(4, 4, 1000), {.format = kPcxRgb24});
    Put16(file, 8, kPictureSquareSide - 1);
    Put16(file, 10, kPictureSquareSide - 1);
    Put16(file, 66, kPictureSquareSide);
    EXPECT_EXIT(ConvertWithLittleMemory(file), ::testing::ExitedWithCode(0), "");
}

} // namespace
