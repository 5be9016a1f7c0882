// import.xqz run as Marlinde runs it: no arguments, Ormlux.ini in the
// Windows directory naming the picture, "tmp.bmp" written to the current
// directory and loaded with Qt's image reader.
#include "fixtures/CockpitPicture.h"
#include "fixtures/PcxWriter.h"
#include "support/ProcessIo.h"
#include "support/TestDirectory.h"

#include "core/ProgramStart.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Written to tmp.bmp before each run, so success tests show it was replaced and failure tests show
// it was left alone.
const std::string kOldBitmap = "the previous picture";

::testing::AssertionResult SamePicture(const TestPicture& expected, const QImage& actual)
{
    // isNull means Qt could not read the file as any image.
    if (actual.isNull()) return ::testing::AssertionFailure() << "tmp.bmp does not load as a picture";
    if (actual.width() != expected.width || actual.height() != expected.height)
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width << "x" << expected.height;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            // Keeps only the low 24 colour bits, dropping the alpha byte that QImage adds, before
            // comparing with the expected colour.
            const std::uint32_t got = actual.pixel(x, y) & 0xFFFFFF;
            if (got != expected.At(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << got
                                                     << ", expected " << expected.At(x, y);
        }
    return ::testing::AssertionSuccess();
}

// Entry names directly under the folder, without recursing; tests compare these sets before and
// after a run to catch stray files.
std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The fixture's dir supplies both the Windows directory that holds Ormlux.ini and the folder where
// tmp.bmp is expected.
class ImportProgramTest : public DirectoryTest {
protected:
    void WriteSettings(const std::string& text) { TestDirectory::WriteFile(dir.WinDir() + "/Ormlux.ini", text); }
    // Lines end in CRLF; the picture path goes under [PCX] as picture=, after a [Settings]
    // section.
    void NamePicture(const std::string& path) { WriteSettings("[Settings]\r\nGP2Path=0\r\n[PCX]\r\npicture=" + path + "\r\n"); }
    // Runs with no arguments and at most 60 seconds.
    static ProgramResult Convert() { return RunProgram(IMPORT_XQZ_PATH, {}, 60s); }
    QImage Bitmap() const { return QImage(QString::fromStdString(dir.Path("tmp.bmp"))); }
};

// colours is how many distinct colours the pattern picture uses: 1000 for 24-bit, at most 2^bits
// otherwise.
struct KindCase {
    const char* name;
    PcxFormat format;
    int width;
    int height;
    int colours;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ImportKindTest : public ImportProgramTest, public ::testing::WithParamInterface<KindCase> {};

// Odd widths leave partly used bytes in the bit planes and padding in the
// bitmap's rows.
TEST_P(ImportKindTest, WritesTheBitmapPixelForPixel)
{
    const KindCase& c = GetParam();
    const TestPicture picture = MakePatternPicture(c.width, c.height, c.colours);
    WritePcxFile(dir.Path("pictures/picture.pcx"), picture, {.format = c.format});
    NamePicture(dir.Path("pictures/picture.pcx"));
    // A stale tmp.bmp that the run must overwrite.
    TestDirectory::WriteFile(dir.Path("tmp.bmp"), kOldBitmap);

    const ProgramResult result = Convert();

    ASSERT_TRUE(result.Succeeded()) << result.errorText;
    EXPECT_EQ(result.errorText, "");
    EXPECT_TRUE(SamePicture(picture, Bitmap()));
}

// Width 37 is odd, and the 1×1 paletted case covers the smallest picture; test names come from
// each case's name field.
INSTANTIATE_TEST_SUITE_P(Kinds, ImportKindTest,
                         ::testing::Values(KindCase{"Paletted8", kPcxPaletted8, 37, 23, 256},
                                           KindCase{"Paletted8OnePixel", kPcxPaletted8, 1, 1, 1},
                                           KindCase{"Rgb24", kPcxRgb24, 37, 23, 1000},
                                           KindCase{"Mono1", kPcxMono1, 37, 23, 2},
                                           KindCase{"Planar2", {1, 2}, 37, 23, 4},
                                           KindCase{"Planar3", {1, 3}, 37, 23, 8},
                                           KindCase{"Planar4", kPcxPlanar4, 37, 23, 16},
                                           KindCase{"Packed2", kPcxPacked2, 37, 23, 4},
                                           KindCase{"Packed4", kPcxPacked4, 37, 23, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

class ImportTailTest : public ImportProgramTest, public ::testing::WithParamInterface<PcxFormat> {};

// A game-sized picture followed by a 2 GiB tail (a sparse file, which takes
// no room on disk) converts as the picture alone does, and the converter
// reads no more than the header's worst case: the header, two bytes of data
// for each byte of the picture's lines, the 256-colour palette at the
// file's end; the tail is never read. (The rest of a megabyte is for what
// else the program reads: its libraries' headers, the settings.)
TEST_P(ImportTailTest, ReadsOnlyWhatThePictureNeedsWhateverTheFilesLength)
{
    const PcxFormat format = GetParam();
    const TestPicture picture = MakePatternPicture(640, 480, format.planes == 3 ? 1000 : 256);
    std::string file = EncodePcx(picture, {.format = format});
    const bool paletteAtEnd = format.bitsPerPixel == 8 && format.planes == 1;
    // The last 769 bytes are the palette marker byte and 256 three-byte colours; other formats
    // have no trailing palette.
    const std::string palette = paletteAtEnd ? file.substr(file.size() - 769) : "";
    // Takes the palette off so that it can be put back after the tail, still at the file's end.
    file.resize(file.size() - palette.size());
    const std::string path = dir.Path("tailed.pcx");
    TestDirectory::WriteFile(path, file);
    // 2 << 30 is 2 GiB; truncate extends the file to that much past the picture data, leaving a
    // hole that takes no disk space.
    const off_t tailEnd = (off_t{2} << 30) + static_cast<off_t>(file.size());
    ASSERT_EQ(::truncate(path.c_str(), tailEnd), 0);
    // Appending puts the palette after the hole, where a reader looking at the file's end will
    // find it.
    std::ofstream(path, std::ios::binary | std::ios::app) << palette;
    NamePicture(path);

    // Bytes read are measured as the change in the counter across the conversion.
    const std::uint64_t before = BytesReadSoFar();
    const ProgramResult result = Convert();
    const std::uint64_t read = BytesReadSoFar() - before;

    ASSERT_TRUE(result.Succeeded()) << result.errorText;
    EXPECT_TRUE(SamePicture(picture, Bitmap()));
    // One byte per pixel per plane: 307200 for Paletted8 and 921600 for Rgb24.
    const std::uint64_t lineBytes = static_cast<std::uint64_t>(format.planes) * 640 * 480;
    // For Paletted8 the bound is 128 + 614400 + 769 + 1048576 bytes; reading any part of the 2 GiB
    // tail would go far beyond it.
    EXPECT_LT(read, 128 + 2 * lineBytes + palette.size() + (std::uint64_t{1} << 20));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportTailTest, ::testing::Values(kPcxPaletted8, kPcxRgb24),
                         [](const auto& info) { return info.param.planes == 3 ? "Rgb24" : "Paletted8"; });

// Marlinde names the game's picture as the GP2 directory followed by
// "Bitmaps\cpithi.pcx", whatever the case of the folders on disk.
TEST_F(ImportProgramTest, FindsTheCockpitPictureThroughBackslashesAndOtherCase)
{
    const std::string written = WriteCockpitPicture(dir.Path("Game"));
    ASSERT_EQ(written, dir.Path("Game/Bitmaps/cpithi.pcx"));
    // The name uses backslashes and a letter case that differs from the folders on disk, so the
    // program must match names without regard to case.
    NamePicture(dir.Root() + "\\GAME\\bitmaps\\CPITHI.PCX");

    const ProgramResult result = Convert();

    ASSERT_TRUE(result.Succeeded()) << result.errorText;
    EXPECT_TRUE(SamePicture(MakeCockpitPicture(), Bitmap()));
    // Exactly these entries remain at the root, so the run left no temporary or misnamed copy
    // beside tmp.bmp.
    EXPECT_EQ(FilesIn(dir.Root()), (std::set<std::string>{"Game", "tmp.bmp", "windows"}));
}

using Prepare = void (*)(const TestDirectory&);

// prepare sets up the directory before the run; message is a substring that must appear in the
// single error line.
struct FailureCase {
    const char* name;
    Prepare prepare;
    const char* message; // part of the one line on the error stream
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Unlike NamePicture, writes only the text given, with no [Settings] section.
void WriteIni(const TestDirectory& d, const std::string& text) { TestDirectory::WriteFile(d.WinDir() + "/Ormlux.ini", text); }

// Names picture.pcx in the settings and writes it as given.
void WritePicture(const TestDirectory& d, const std::string& file)
{
    WriteIni(d, "[PCX]\r\npicture=" + d.Path("picture.pcx") + "\r\n");
    TestDirectory::WriteFile(d.Path("picture.pcx"), file);
}

// A 20×10 picture, 1000 colours for three planes and 16 otherwise, so it fits every format tried.
std::string GoodFile(PcxFormat format)
{
    return EncodePcx(MakePatternPicture(20, 10, format.planes == 3 ? 1000 : 16), {.format = format});
}

// A good 8-bit file with one header field changed.
template <std::size_t At, int Value, int Width = 1>
void WithHeaderField(const TestDirectory& d)
{
    std::string file = GoodFile(kPcxPaletted8);
    file[At] = static_cast<char>(Value & 0xFF);
    if (Width == 2) file[At + 1] = static_cast<char>(Value >> 8);
    WritePicture(d, file);
}

// Each case breaks one thing, from a missing settings file through unreadable paths to header
// fields that are out of range.
const FailureCase kFailures[] = {
    {"NoSettingsFile", [](const TestDirectory&) {}, "no picture named"},
    {"NoPictureKey", [](const TestDirectory& d) { WriteIni(d, "[PCX]\r\nother=x\r\n"); }, "no picture named"},
    {"EmptyPictureKey", [](const TestDirectory& d) { WriteIni(d, "[PCX]\r\npicture=\r\n"); }, "no picture named"},
    {"MissingPicture",
     [](const TestDirectory& d) { WriteIni(d, "[PCX]\r\npicture=" + d.Path("nothing.pcx") + "\r\n"); },
     "cannot read"},
    {"PictureIsAFolder",
     [](const TestDirectory& d) {
         // A folder with the picture's name exists but is not a file.
         fs::create_directories(d.Path("folder.pcx"));
         WriteIni(d, "[PCX]\r\npicture=" + d.Path("folder.pcx") + "\r\n");
     },
     "cannot read"},
    {"PictureIsANamedPipe",
     [](const TestDirectory& d) {
         ::mkfifo(d.Path("pipe.pcx").c_str(), 0666);
         WriteIni(d, "[PCX]\r\npicture=" + d.Path("pipe.pcx") + "\r\n");
     },
     "named pipe"},
    {"PictureIsTheZeroDevice",
     [](const TestDirectory& d) {
         // A link to a device that never ends, so the program must not read it as a picture.
         fs::create_symlink("/dev/zero", d.Path("zero.pcx"));
         WriteIni(d, "[PCX]\r\npicture=" + d.Path("zero.pcx") + "\r\n");
     },
     "device"},
    {"EmptyFile", [](const TestDirectory& d) { WritePicture(d, ""); }, "header cut short"},
    {"NotAPcxFile", [](const TestDirectory& d) { WritePicture(d, "BM" + std::string(300, 'x')); }, "not a PCX"},
    {"PalettedCutShort",
     [](const TestDirectory& d) { WritePicture(d, GoodFile(kPcxPaletted8).substr(0, 400)); }, "palette"},
    {"TrueColourCutShort",
     [](const TestDirectory& d) {
         // Removing the last byte of a 24-bit file, which has no trailing palette, cuts into the
         // pixel data.
         const std::string file = GoodFile(kPcxRgb24);
         WritePicture(d, file.substr(0, file.size() - 1));
     },
     "cut short"},
    {"PaletteMarkerWrong",
     [](const TestDirectory& d) {
         std::string file = GoodFile(kPcxPaletted8);
         // Puts another value in the marker byte that precedes the palette, 769 bytes from the
         // end.
         file[file.size() - 769] = 0x0B;
         WritePicture(d, file);
     },
     "palette"},
    {"UnknownEncoding", WithHeaderField<2, 2>, "encoding"},
    {"UnsupportedPlanes", WithHeaderField<65, 2>, "unsupported"},
    {"UnsupportedBits", WithHeaderField<3, 16>, "unsupported"},
    {"WiderThan16384", WithHeaderField<8, 16384, 2>, "larger than 16384"},
    {"TallerThan16384", WithHeaderField<10, 16384, 2>, "larger than 16384"},
    {"MorePixelsThanMarlindeShows",
     [](const TestDirectory& d) { WritePicture(d, EncodeLargePcx(16384, 4097)); },
     "PCX picture of 16384 x 4097 is larger than the 67108864 pixels (8192 x 8192) that Marlinde shows"},
    {"WindowUpsideDown", WithHeaderField<4, 100, 2>, "window"},
    {"LinesTooShort", WithHeaderField<66, 19, 2>, "cannot hold"},
};

// Fixture for the kFailures cases.
class ImportFailureTest : public ImportProgramTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever goes wrong, the program says so in one line, exits non-zero and
// leaves the previous "tmp.bmp" and the folder as they were.
TEST_P(ImportFailureTest, ReportsAndKeepsThePreviousBitmap)
{
    // Prepares the case first, then writes the old bitmap, so that the before set includes
    // tmp.bmp.
    GetParam().prepare(dir);
    TestDirectory::WriteFile(dir.Path("tmp.bmp"), kOldBitmap);
    const std::set<std::string> before = FilesIn(dir.Root());

    const ProgramResult result = Convert();

    // The program must exit normally, without a crash or timeout, so that its exit code means
    // something.
    ASSERT_EQ(result.outcome, ProgramResult::Outcome::Exited);
    EXPECT_NE(result.exitCode, 0);
    // rfind from position 0 only matches at the start, so the error text must begin with the
    // program's name.
    EXPECT_EQ(result.errorText.rfind("import.xqz: ", 0), 0u) << result.errorText;
    EXPECT_NE(result.errorText.find(GetParam().message), std::string::npos) << result.errorText;
    // The first newline is the last character, so the report is exactly one line.
    EXPECT_EQ(result.errorText.find('\n'), result.errorText.size() - 1) << result.errorText;
    EXPECT_EQ(TestDirectory::ReadFile(dir.Path("tmp.bmp")), kOldBitmap);
    EXPECT_EQ(FilesIn(dir.Root()), before);
}

INSTANTIATE_TEST_SUITE_P(Failures, ImportFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportProgramTest, FailureCreatesNoBitmap)
{
    // Without an old tmp.bmp, a cut-short 24-bit file must not leave a new one behind.
    WritePicture(dir, GoodFile(kPcxRgb24).substr(0, 200));
    const ProgramResult result = Convert();
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.Path("tmp.bmp")));
}

// A "tmp.bmp" that cannot be replaced (here a folder of that name) is a
// failure too, and leaves no half-written file behind.
TEST_F(ImportProgramTest, BitmapThatCannotBeReplacedIsReported)
{
    WritePicture(dir, GoodFile(kPcxPaletted8));
    // A non-empty folder named tmp.bmp, which a plain file cannot replace.
    fs::create_directories(dir.Path("tmp.bmp/inside"));
    const std::set<std::string> before = FilesIn(dir.Root());

    const ProgramResult result = Convert();

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.errorText.find("tmp.bmp"), std::string::npos) << result.errorText;
    // Nothing new appears at the root, such as a half-written temporary bitmap.
    EXPECT_EQ(FilesIn(dir.Root()), before);
    EXPECT_TRUE(fs::is_directory(dir.Path("tmp.bmp/inside")));
}

} // namespace
