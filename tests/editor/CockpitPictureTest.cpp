// The cockpit picture display: the hand-over to the picture converter
// through Ormlux.ini, the bitmap it writes shown in the editor, every way
// the conversion can fail (the editor then keeps its picture and never
// shows an older "tmp.bmp"), and the two picture commands of the main
// window with their captions and the import question.
#include "EditorPicture.h"
#include "GuiTest.h"
#include "support/FailureOf.h"

#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "fixtures/CockpitPicture.h"
#include "fixtures/PcxWriter.h"
#include "ui/ClickBinding.h"
#include "ui/TEdit.h"
#include "ui/TImage.h"
#include "windows/CockpitPicture.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

using namespace Marlinde;
using testing::HasSubstr;

namespace {

const std::string kPicture = "Bitmaps\\cpithi.pcx";


class CockpitPictureTest : public WindowsTest {
protected:
    CockpitPictureTest()
    {
        PictureConverterSetup() = {};
        OnClick(main->ToolButton16, [this] { ++imports; });
        OnClick(main->ToolButton22, [this] { ++projectLoads; });
    }
    ~CockpitPictureTest() override { PictureConverterSetup() = {}; }

    // A stand-in converter: a shell script in the test's folder, started
    // in place of import.xqz.
    void UseConverterScript(const std::string& body)
    {
        const std::string path = dir.Path("converter.sh");
        TestDirectory::WriteFile(path, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        PictureConverterSetup().program = path;
    }

    // Puts a picture in the editor and an older, different "tmp.bmp" in
    // the current directory, as an earlier conversion leaves them.
    void ShowEarlierPicture()
    {
        QImage earlier(8, 6, QImage::Format_RGB32);
        earlier.fill(Qt::red);
        editor->Image1->SetPicture(QPixmap::fromImage(earlier));
        QImage older(8, 6, QImage::Format_RGB32);
        older.fill(Qt::blue);
        ASSERT_TRUE(older.save("tmp.bmp", "BMP"));
        earlierKey = editor->Image1->Picture().cacheKey();
    }

    bool StillShowsEarlierPicture() const { return editor->Image1->Picture().cacheKey() == earlierKey; }

    std::string Setting(const std::string& section, const std::string& key)
    {
        return TIniFile("Ormlux.ini").ReadString(section, key, "<missing>");
    }

    int imports = 0;
    int projectLoads = 0;
    qint64 earlierKey = 0;
};

TEST_F(CockpitPictureTest, TheConvertersBitmapBecomesTheEditorsPicture)
{
    const TestPicture picture = MakePatternPicture(320, 200, 200);
    const std::string pcx = dir.Path("pictures/My Cockpit.pcx");
    WritePcxFile(pcx, picture);

    ConvertCockpitPicture(pcx);
    EXPECT_EQ(Setting("PCX", "picture"), pcx);
    EXPECT_TRUE(FileExists("tmp.bmp"));
    EXPECT_TRUE(EditorShows(picture));
    EXPECT_EQ(editor->Image1->size(), QSize(320, 200));

    // Again, over the "tmp.bmp" of the first run: the same picture.
    ConvertCockpitPicture(pcx);
    EXPECT_TRUE(EditorShows(picture));
}

TEST_F(CockpitPictureTest, ThePathReachesTheConverterOnlyThroughTheSettingsFile)
{
    // A shell would run the command in this name; the converter must read
    // it as a plain file name, written as the user gave it ("\" included).
    const TestPicture picture = MakePatternPicture(64, 48, 16);
    WritePcxFile(dir.Path("pics/it's $(touch hacked); `touch hacked` & x.pcx"), picture);
    const std::string typed = dir.Path("PICS") + "\\it's $(touch hacked); `touch hacked` & x.pcx";

    ConvertCockpitPicture(typed);
    EXPECT_EQ(Setting("PCX", "picture"), typed);
    EXPECT_TRUE(EditorShows(picture));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("hacked")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("pics/hacked")));
}

TEST_F(CockpitPictureTest, AFailedConversionKeepsThePictureAndNeverShowsAnOlderBitmap)
{
    struct Case {
        const char* what;
        const char* script;   // nullptr: the real converter
        const char* program;  // instead of a script
        bool olderBitmap;
        const char* message;
    };
    const Case cases[] = {
        {"converter missing", nullptr, "missing-converter.xqz", true, "was not found"},
        {"converter fails", "echo 'cockpit.pcx: not a PCX picture' >&2; exit 2", nullptr, true,
         "could not convert " },
        {"converter fails silently", "exit 5", nullptr, true, "exit code 5"},
        {"converter crashes", "kill -SEGV $$", nullptr, true, "ended abnormally"},
        {"converter writes nothing", "exit 0", nullptr, true, "without writing a new tmp.bmp"},
        {"no tmp.bmp at all", "rm -f tmp.bmp", nullptr, false, "Cannot open file tmp.bmp"},
        {"no bitmap", "printf 'BM garbage' > tmp.bmp", nullptr, true, "Bitmap image is not valid"},
        {"real converter, corrupt PCX", nullptr, nullptr, true, "could not convert"},
    };
    TestDirectory::WriteFile(dir.Path("cockpit.pcx"), std::string("\x0a\x05\x01\x08 truncated", 14));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureConverterSetup() = {};
        if (c.script) UseConverterScript(c.script);
        if (c.program) PictureConverterSetup().program = c.program;
        ShowEarlierPicture();
        if (!c.olderBitmap) std::filesystem::remove("tmp.bmp");

        const std::string message = FailureOf([&] { ConvertCockpitPicture(dir.Path("cockpit.pcx")); });
        EXPECT_THAT(message, HasSubstr(c.message));
        EXPECT_TRUE(StillShowsEarlierPicture());
    }
    // The converter's own words reach the user.
    UseConverterScript("echo 'cockpit.pcx: not a PCX picture' >&2; exit 2");
    EXPECT_THAT(FailureOf([&] { ConvertCockpitPicture(dir.Path("cockpit.pcx")); }),
                HasSubstr("cockpit.pcx: not a PCX picture"));
}

TEST_F(CockpitPictureTest, AConverterThatNeverEndsIsStoppedAtItsTimeLimit)
{
    UseConverterScript("echo $$ > converter.pid\nexec sleep 60");
    PictureConverterSetup().timeLimit = std::chrono::milliseconds(300);
    ShowEarlierPicture();

    EXPECT_THAT(FailureOf([&] { ConvertCockpitPicture(dir.Path("cockpit.pcx")); }),
                HasSubstr("did not finish converting " + dir.Path("cockpit.pcx") +
                          " within 300 milliseconds and was stopped"));
    EXPECT_TRUE(StillShowsEarlierPicture());
    const pid_t pid = std::stoi(TestDirectory::ReadFile("converter.pid"));
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

// The converter is found where the system looks for a program started by
// its bare name: beside the program, in the current directory, the system
// folders, the Windows directory, then the search path. A converter that
// stands only in the Windows directory runs; one in the system folder wins
// over it, and one in the current directory over both.
TEST_F(CockpitPictureTest, TheConverterIsLookedForUpToTheWindowsDirectoryBeforeThePath)
{
    PictureConverterSetup().program = "cockpit-converter.xqz";
    const std::pair<std::string, Qt::GlobalColor> latestFirst[] = {
        {WindowsDirectory(), Qt::green}, {WindowsDirectory() + "/System32", Qt::blue}, {dir.Root(), Qt::yellow}};
    for (const auto& [folder, colour] : latestFirst) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(folder);
        QImage written(8, 6, QImage::Format_RGB32);
        written.fill(colour);
        ASSERT_TRUE(written.save(QString::fromStdString(folder + "/written.bmp"), "BMP"));
        const std::string converter = folder + "/cockpit-converter.xqz";
        TestDirectory::WriteFile(converter, "#!/bin/sh\ncp '" + folder + "/written.bmp' tmp.bmp\n");
        std::filesystem::permissions(converter, std::filesystem::perms::owner_all);

        ConvertCockpitPicture(dir.Path("cockpit.pcx"));
        EXPECT_EQ(editor->Image1->Picture().toImage().pixel(0, 0), QColor(colour).rgb());
    }
}

// Whatever the converter writes, the editor shows: the largest picture it
// converts (16384 pixels a side, 8192 x 8192 pixels in all) is shown at its
// size. A larger one the converter refuses, and its words reach the user.
TEST_F(CockpitPictureTest, TheLargestPictureTheConverterWritesIsShownAndALargerOneIsRefused)
{
    WriteLargePcxFile(dir.Path("large.pcx"), 16384, 4096);
    ConvertCockpitPicture(dir.Path("large.pcx"));
    ASSERT_EQ(editor->Image1->Picture().size(), QSize(16384, 4096));
    EXPECT_EQ(editor->Image1->size(), QSize(16384, 4096));
    const QImage shown = editor->Image1->Picture().toImage();
    for (const int y : {0, 4095}) {
        EXPECT_EQ(shown.pixel(0, y), QColor(Qt::white).rgb());
        EXPECT_EQ(shown.pixel(1, y), QColor(Qt::black).rgb());
        EXPECT_EQ(shown.pixel(16383, y), QColor(Qt::black).rgb());
    }

    ShowEarlierPicture();
    WriteLargePcxFile(dir.Path("larger.pcx"), 8193, 8192);
    EXPECT_THAT(FailureOf([&] { ConvertCockpitPicture(dir.Path("larger.pcx")); }),
                HasSubstr("could not convert " + dir.Path("larger.pcx") + ":\nimport.xqz: " + dir.Path("larger.pcx") +
                          ": PCX picture of 8193 x 8192 is larger than the 67108864 pixels (8192 x 8192) that "
                          "Marlinde shows"));
    EXPECT_TRUE(StillShowsEarlierPicture());
}

TEST_F(CockpitPictureTest, APathWithALineBreakIsNeverWritten)
{
    UseConverterScript("touch converter-ran");
    EXPECT_THAT(FailureOf([] { ConvertCockpitPicture("c:\\GP2\\\n[Settings]\nGP2Path=x"); }),
                HasSubstr("line break"));
    EXPECT_FALSE(FileExists(WindowsDirectory() + "/Ormlux.ini"));
    EXPECT_FALSE(FileExists("converter-ran"));
}

TEST_F(CockpitPictureTest, OpenPictureShowsItAndNamesItInTheCaption)
{
    const TestPicture picture = MakePatternPicture(100, 80, 256);
    const std::string pcx = dir.Path("cockpit.pcx");
    WritePcxFile(pcx, picture);

    dialogs.ExpectOpenFile(pcx);
    QTest::mouseClick(main->ToolButton1, Qt::LeftButton);

    ASSERT_EQ(dialogs.History().size(), 1u);
    EXPECT_EQ(dialogs.History()[0].request.title, "Open PCX cockpit");
    EXPECT_EQ(dialogs.History()[0].request.filter, "PCX picture (*.pcx)|*.pcx");
    EXPECT_TRUE(EditorShows(picture));
    EXPECT_EQ(editor->Caption(), "Editor : " + pcx);
    // Item data is loaded (the export is enabled): no question.
    EXPECT_EQ(imports + projectLoads, 0);
}

TEST_F(CockpitPictureTest, OpenPictureWhileNoItemDataIsLoadedAsksToImport)
{
    const std::string pcx = dir.Path("cockpit.pcx");
    WritePcxFile(pcx, MakePatternPicture(40, 30, 8));
    main->ToolButton17->setEnabled(false);

    dialogs.ExpectOpenFile(pcx).ExpectQuestion("Do you really want to import from GP2 data values ?", true);
    main->Open1->trigger();
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(projectLoads, 0);
    EXPECT_EQ(dialogs.History().back().caption, "WARNING");
    EXPECT_EQ(dialogs.History().back().owner, main);

    dialogs.ExpectOpenFile(pcx).ExpectQuestion("Do you really want to import from GP2 data values ?", false);
    QTest::mouseClick(main->ToolButton1, Qt::LeftButton);
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(projectLoads, 1);
}

TEST_F(CockpitPictureTest, ACancelledOpenDialogDoesNothing)
{
    main->ToolButton17->setEnabled(false);
    dialogs.ExpectOpenFile(std::nullopt);
    QTest::mouseClick(main->ToolButton1, Qt::LeftButton);
    EXPECT_FALSE(FileExists(WindowsDirectory() + "/Ormlux.ini"));
    EXPECT_EQ(editor->Caption(), "Editor");
    EXPECT_TRUE(editor->Image1->Picture().isNull());
}

TEST_F(CockpitPictureTest, AFailedOpenSkipsCaptionAndQuestion)
{
    UseConverterScript("printf 'BM garbage' > tmp.bmp");
    main->ToolButton17->setEnabled(false);
    dialogs.ExpectOpenFile(dir.Path("cockpit.pcx")).ExpectMessage("Bitmap image is not valid");
    QTest::mouseClick(main->ToolButton1, Qt::LeftButton);
    EXPECT_EQ(editor->Caption(), "Editor");
    EXPECT_EQ(imports + projectLoads, 0);
}

TEST_F(CockpitPictureTest, CurrentCockpitShowsTheGamesPictureAndKeepsTheCaption)
{
    WriteCockpitPicture(dir.Path("GP2"));
    const std::string game = dir.Path("GP2") + "\\";
    config->dir->SetText(game);
    editor->SetCaption("Editor : somewhere.pcx");
    main->ToolButton17->setEnabled(false);

    dialogs.ExpectQuestion("Do you really want to import from GP2 data values ?", false);
    main->CurrentSVGAPCXcockpit1->trigger();
    EXPECT_EQ(Setting("PCX", "picture"), game + kPicture);
    EXPECT_TRUE(EditorShows(MakeCockpitPicture()));
    EXPECT_EQ(editor->Caption(), "Editor : somewhere.pcx");
    EXPECT_EQ(projectLoads, 1);
}

TEST_F(CockpitPictureTest, CurrentCockpitWithoutADirectoryNeverShowsTheOlderBitmap)
{
    config->dir->SetText("0");
    ShowEarlierPicture();
    EXPECT_THAT(FailureOf([] { ClickFromCode(main->CurrentSVGAPCXcockpit1); }),
                HasSubstr("0" + kPicture));
    EXPECT_EQ(Setting("PCX", "picture"), "0" + kPicture);
    EXPECT_TRUE(StillShowsEarlierPicture());
}

} // namespace
