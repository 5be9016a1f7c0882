#include "fixtures/PcxWriter.h"
#include "pictureconv/PcxDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

// Found by argument lookup, so it stays outside the unnamed namespace.
void PrintTo(const PcxFormat& f, std::ostream* os) { *os << f.bitsPerPixel << " bits x " << f.planes << " planes"; }

namespace {

std::uint32_t PixelOf(const RgbImage& image, int x, int y)
{
    const std::uint8_t* p = image.Row(y) + 3 * x;
    return static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
}

::testing::AssertionResult SamePicture(const TestPicture& expected, const RgbImage& actual)
{
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", expected "
                                             << expected.width << "x" << expected.height;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (PixelOf(actual, x, y) != expected.At(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << PixelOf(actual, x, y) << ", expected " << expected.At(x, y);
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
    EXPECT_TRUE(SamePicture(picture, DecodePcx(EncodePcx(picture, options))));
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
    ASSERT_TRUE(SamePicture(picture, DecodePcx(file)));
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(DecodePcx(std::string_view(file).substr(0, length)), PcxError) << "cut to " << length;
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
    EXPECT_TRUE(SamePicture(picture, DecodePcx(file)));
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
    EXPECT_TRUE(SamePicture(picture, DecodePcx(file)));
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
        EXPECT_TRUE(SamePicture(picture, DecodePcx(file)));
    else
        EXPECT_THROW(DecodePcx(file), PcxError);
}

INSTANTIATE_TEST_SUITE_P(Sides, PcxSizeTest,
                         ::testing::Values(SizeCase{"Wide16384", 16384, 1, true},
                                           SizeCase{"Tall16384", 1, 16384, true},
                                           SizeCase{"Wide16385", 16385, 1, false},
                                           SizeCase{"Tall16385", 1, 16385, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Decodes with 256 MiB of address space to spare and ends the process:
// 0 for PcxError, 1 for a picture, 2 for any other exception.
[[noreturn]] void DecodeWithLittleMemory(const std::string& file)
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t size = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{256} << 20);
    const rlimit limit{size, size};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
        DecodePcx(file);
    } catch (const PcxError&) {
        std::_Exit(0);
    } catch (...) {
        std::_Exit(2);
    }
    std::_Exit(1);
}

// A tiny file that claims the largest true-colour picture (768 MiB of
// pixels) is refused from its length, before room for the picture is taken:
// with little memory to spare it still ends in PcxError, not in bad_alloc.
TEST(PcxSizeTest, HugeClaimWithLittleDataIsRefusedBeforeTakingRoom)
{
    std::string file = EncodePcx(MakePatternPicture(4, 4, 1000), {.format = kPcxRgb24});
    Put16(file, 8, kMaxPcxSide - 1);
    Put16(file, 10, kMaxPcxSide - 1);
    Put16(file, 66, kMaxPcxSide);
    EXPECT_EXIT(DecodeWithLittleMemory(file), ::testing::ExitedWithCode(0), "");
}

} // namespace
