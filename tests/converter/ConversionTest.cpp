/*
 * Tests ConvertVxqToKvz end to end in a temporary directory. SetUp writes a fixture game and
 * layout. Each test checks the project written, the lines of an existing project that survive,
 * where a bare destination goes, and which edition's data is read. Others check that each failure
 * leaves the destination and the exchange files as they were.
 */
#include "VxqConversion.h"

#include "ConverterTestData.h"
#include "core/Exceptions.h"
#include "core/IniDocument.h"
#include "support/TestDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace converter_test;
using Quornel::ConvertVxqToKvz;

class ConversionTest : public DirectoryTest {
protected:
    void SetUp() override
    {
        // The English game, as the edition test below treats it; gp2 holds the returned path and
        // is passed as the gp2.exe argument. image is built from the same arguments and gives the
        // expected values.
        gp2 = fixtures::MakeGameDirectory(dir.Path("GP2"), 0, 7);
        image = fixtures::MakeGp2(0, 7);
        TestDirectory::WriteFile(vxq, VxqBytes(SampleLeds()));
    }

    KvzProject Expected() const
    {
        KvzProject p = ExpectedProject(SampleLeds(), image);
        // A project made from scratch carries "0" in each of its four author fields.
        p.author = {"0", "0", "0", "0"};
        return p;
    }

    // The message of the error the conversion raises, or "" when it succeeds.
    static std::string ErrorOf(const std::string& gp2Path, const std::string& vxqPath, const std::string& kvzPath)
    {
        try {
            ConvertVxqToKvz(gp2Path, vxqPath, kvzPath);
        } catch (const Exception& e) {
            // Only Exception is caught; any other exception escapes and fails the test.
            return e.what();
        }
        return "";
    }

    std::string gp2;
    fixtures::Gp2Image image;
    // These initialisers use dir from the base fixture, which is built first.
    std::string vxq = dir.Path("layout.vxq");
    std::string kvz = dir.Path("out.kvz");
};

} // namespace

TEST_F(ConversionTest, NewProjectHoldsTheLayoutsLedsAndTheGamesModelerAndLcdValues)
{
    ConvertVxqToKvz(gp2, vxq, kvz);
    EXPECT_EQ(ReadKvzFile(kvz), Expected());

    const IniDocument doc(TestDirectory::ReadFile(kvz));
    // Checks the order of the sections as written and the key counts of three sections, then the
    // exact text of the first LED's two entries.
    EXPECT_EQ(doc.Sections(), (std::vector<std::string>{"Leds X", "Leds Y", "MOD X", "MOD Y", "MOD H", "MOD W",
                                                         "LCD X", "LCD Y", "LCD X'", "LCD Y'"}));
    EXPECT_EQ(doc.Keys("Leds X").size(), 29u);
    EXPECT_EQ(doc.Keys("MOD W").size(), 22u);
    EXPECT_EQ(doc.Keys("LCD Y'").size(), 78u);
    EXPECT_EQ(doc.Read("Leds X", "0", ""), "300");
    EXPECT_EQ(doc.Read("Leds Y", "0", ""), "65535");
}

TEST_F(ConversionTest, ConvertingIntoAProjectKeepsItsAuthorAndTheLinesItDoesNotWrite)
{
    TestDirectory::WriteFile(kvz, "; notes\r\n[Leds X]\r\n0=1\r\n[Author]\r\nNAME=Ann\r\nComments=kept\r\n"
                                  "[LCD X]\r\n78=5\r\n[Mine]\r\nk=v\r\n");
    ConvertVxqToKvz(gp2, vxq, kvz);
    KvzProject expected = Expected();
    expected.author = {"Ann", "0", "0", "kept"};
    EXPECT_EQ(ReadKvzFile(kvz), expected);
    const std::string text = TestDirectory::ReadFile(kvz);
    // rfind at position 0 is a starts-with check: the leading comment and the first section stay
    // in place, while the LED value 1 is overwritten with 300.
    EXPECT_EQ(text.rfind("; notes\r\n[Leds X]\r\n0=300\r\n", 0), 0u);
    // Key 78 of LCD X is not one the conversion writes, so it survives, as does the unknown [Mine]
    // section.
    EXPECT_NE(text.find("[LCD X]\r\n78=5\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Mine]\r\nk=v\r\n"), std::string::npos);
}

TEST_F(ConversionTest, BareDestinationLiesInTheWindowsDirectory)
{
    ConvertVxqToKvz(gp2, vxq, "Plain.kvz");
    // A destination with no folder is placed in the fixture's Windows directory.
    EXPECT_EQ(ReadKvzFile(dir.WinDir() + "/Plain.kvz"), Expected());
}

TEST_F(ConversionTest, OtherEditionsAreReadAsTheEnglishOne)
{
    // The version passed to the engine is always 0: the modeler values and
    // the LCD data fields lie at the same offsets in every edition, and the
    // text positions are walked from the English start. A French gp2.exe
    // that holds English text records at the English start shows which
    // start was walked.
    fixtures::Gp2Image french = fixtures::MakeGp2(2, 9);
    const std::uint32_t from = image.lcdTexts.front().start;
    const std::uint32_t to = image.lcdTexts.back().position.yPrime.offset + 1;
    // The copied range must not cover the French LCD data fields; otherwise the copy would change
    // the values expected from the French image.
    for (const auto& field : french.lcdFields) ASSERT_TRUE(field.x.offset < from || field.x.offset >= to);
    std::copy(image.bytes.begin() + from, image.bytes.begin() + to, french.bytes.begin() + from);
    fs::create_directories(dir.Path("FR"));
    fixtures::WriteGp2(dir.Path("FR/gp2.exe"), french);

    ConvertVxqToKvz(dir.Path("FR/gp2.exe"), vxq, kvz);
    const KvzProject got = ReadKvzFile(kvz);
    const KvzProject own = ExpectedProject(SampleLeds(), french);
    const KvzProject english = ExpectedProject(SampleLeds(), image);
    EXPECT_EQ(got.modeler, own.modeler);
    // The first 12 LCD entries come from the data fields at the edition's own offsets. The rest
    // come from the text records walked from the English start.
    EXPECT_EQ(std::vector(got.lcd.begin(), got.lcd.begin() + 12), std::vector(own.lcd.begin(), own.lcd.begin() + 12));
    EXPECT_EQ(std::vector(got.lcd.begin() + 12, got.lcd.end()), std::vector(english.lcd.begin() + 12, english.lcd.end()));
    EXPECT_NE(own.modeler, english.modeler) << "the two images must differ for this test to tell anything";
}

TEST_F(ConversionTest, FrenchGameWithoutTextsAtTheEnglishStartFailsAndWritesNothing)
{
    const std::string french = fixtures::MakeGameDirectory(dir.Path("FR"), 2, 9);
    // Here nothing was copied to the English start, so the conversion must fail and leave no file.
    EXPECT_NE(ErrorOf(french, vxq, kvz), "");
    EXPECT_FALSE(fs::exists(kvz));
}

TEST_F(ConversionTest, FailureWritesNothingAtAll)
{
    // 473 bytes is one short of the 474 a VXQ file needs, as the expected message states.
    TestDirectory::WriteFile(dir.Path("short.vxq"), VxqBytes(SampleLeds(), 473));
    fs::create_directories(dir.Path("folder"));
    struct Case {
        const char* what;
        std::string gp2, vxq, kvz, message;
    } cases[] = {
        {"no VXQ file named", gp2, "", kvz, "Unable to open VXQ file: no file named"},
        {"missing VXQ file", gp2, dir.Path("none.vxq"), kvz, "Unable to open VXQ file " + dir.Path("none.vxq")},
        {"VXQ file too short", gp2, dir.Path("short.vxq"), kvz,
         dir.Path("short.vxq") + " is too short for a VXQ file: 473 bytes, at least 474 needed"},
        {"no gp2.exe named", "", vxq, kvz, ""},
        {"wrong gp2.exe", dir.Path("GP2/none.exe"), vxq, kvz, ""},
        {"gp2.exe is a folder", dir.Path("folder"), vxq, kvz, ""},
        {"no destination named", gp2, vxq, "", "No KVZ destination file is named"},
        {"destination folder missing", gp2, vxq, dir.Path("none/out.kvz"), "Unable to write to " + dir.Path("none/out.kvz")},
    };
    const std::string old = "[Author]\r\nNAME=Ann\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An old project is placed wherever the destination's folder exists, so each case also
        // shows that a failure leaves it byte for byte.
        if (!c.kvz.empty() && fs::exists(fs::path(c.kvz).parent_path())) TestDirectory::WriteFile(c.kvz, old);
        const std::string message = ErrorOf(c.gp2, c.vxq, c.kvz);
        EXPECT_NE(message, "");
        // An empty expected message only requires that some error is raised.
        if (!c.message.empty()) {
            EXPECT_EQ(message, c.message);
        }
        if (fs::exists(c.kvz)) {
            EXPECT_EQ(TestDirectory::ReadFile(c.kvz), old);
        }
    }
}

TEST_F(ConversionTest, RefusedVxqFileLeavesEvenTheExchangeFilesAlone)
{
    TestDirectory::WriteFile(dir.Path("short.vxq"), VxqBytes(SampleLeds(), 300));
    EXPECT_NE(ErrorOf(gp2, dir.Path("short.vxq"), kvz), "");
    EXPECT_FALSE(fs::exists(kvz));
    // A layout refused for its size must fail before Mod.ini or Lcd.ini is written to the Windows
    // directory.
    EXPECT_FALSE(fs::exists(dir.WinDir() + "/Mod.ini"));
    EXPECT_FALSE(fs::exists(dir.WinDir() + "/Lcd.ini"));
}

TEST_F(ConversionTest, DestinationThatIsTheGameOrTheLayoutIsRefused)
{
    const std::string gameBytes = TestDirectory::ReadFile(gp2);
    const std::string layoutBytes = TestDirectory::ReadFile(vxq);
    // A symbolic link to the game and a hard link to the layout must be recognised as those files
    // under other names.
    ASSERT_EQ(::symlink(gp2.c_str(), dir.Path("link.kvz").c_str()), 0);
    ASSERT_EQ(::link(vxq.c_str(), dir.Path("hard.kvz").c_str()), 0);
    // The cases cover another letter case, backslashes, "." and ".." components, a path relative
    // to the current folder, and both links.
    struct Case {
        std::string kvz;
        const char* is;
    } cases[] = {
        {gp2, "GP2.EXE"},
        {dir.Path("gp2/GP2.EXE"), "GP2.EXE"},
        {dir.Path("GP2\\..\\GP2\\.\\gp2.exe"), "GP2.EXE"},
        {"GP2/Gp2.Exe", "GP2.EXE"}, // relative to the current folder
        {dir.Path("link.kvz"), "GP2.EXE"},
        {vxq, "VXQ"},
        {dir.Path("LAYOUT.VXQ"), "VXQ"},
        {dir.Path("hard.kvz"), "VXQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kvz);
        EXPECT_EQ(ErrorOf(gp2, vxq, c.kvz),
                  "The KVZ destination file " + c.kvz + " is the " + c.is + " file itself");
    }
    EXPECT_EQ(TestDirectory::ReadFile(gp2), gameBytes);
    EXPECT_EQ(TestDirectory::ReadFile(vxq), layoutBytes);
    // A different file beside the game is accepted, so the check compares files, not folders.
    EXPECT_EQ(ErrorOf(gp2, vxq, dir.Path("GP2/gp2.kvz")), ""); // a neighbour is fine
}
