// The configuration window: browsing and typing the GP2 directory, OK with
// its effects on Ormlux.ini, the status bar, the editor's picture and the
// import, and Cancel, which stores nothing.
#include "EditorPicture.h"
#include "GuiTest.h"

#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "fixtures/CockpitPicture.h"
#include "fixtures/Gp2Image.h"
#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TImage.h"
#include "ui/TStatusBar.h"
#include "windows/CockpitPicture.h"
#include "windows/ItemTables.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Marlinde;

namespace {

// Path of the cockpit picture relative to the game directory, written with a backslash; OK is
// expected to store and show the game directory followed by exactly this text.
const std::string kPicture = "Bitmaps\\cpithi.pcx";

// Reads one key of Ormlux.ini; the "<missing>" default tells an absent key apart from one stored
// empty, as the Version of an unrecognised gp2.exe is.
std::string Setting(const std::string& section, const std::string& key)
{
    return TIniFile("Ormlux.ini").ReadString(section, key, "<missing>");
}

// Checks for Ormlux.ini itself in the Windows directory, so tests can show that an OK or a browse
// never wrote the settings file at all.
bool SettingsFileExists()
{
    return FileExists(WindowsDirectory() + "/Ormlux.ini");
}

class ConfigWindowTest : public WindowsTest {
protected:
    // Resets the picture converter setup so a converter installed by one test does not carry into
    // the next, and counts each click of ToolButton16 as one import.
    ConfigWindowTest()
    {
        PictureConverterSetup() = {};
        OnClick(main->ToolButton16, [this] { ++imports; });
    }
    // Resets the converter setup again, since one test points it at a script that writes a broken
    // bitmap.
    ~ConfigWindowTest() override { PictureConverterSetup() = {}; }

    // A synthetic game directory: gp2.exe of the edition and the cockpit
    // picture. The directory as the browse button gives it, ending in "\".
    std::string GameDirectory(int edition = 2)
    {
        // Always the same path under the test directory, so every call in one test builds over the
        // same folder.
        const std::string game = dir.Path("Games/GP2");
        fixtures::MakeGameDirectory(game, edition, 7);
        WriteCockpitPicture(game);
        // The trailing backslash is added even on a POSIX path, because the stored GP2Path and the
        // status bar text are compared against this exact string.
        return game + "\\";
    }

    // Opens the window as the "Configuration" command does and types the
    // directory over the edit's text.
    void TypeDirectory(const std::string& text)
    {
        // ToolButton5 opens the configuration window; the ASSERT only leaves this helper, so
        // callers go on even if the window did not open.
        QTest::mouseClick(main->ToolButton5, Qt::LeftButton);
        ASSERT_TRUE(config->isVisible());
        // Selecting all and deleting before typing makes the typed text replace whatever the edit
        // held; with "" the edit is left empty.
        config->dir->selectAll();
        QTest::keyClick(config->dir, Qt::Key_Delete);
        QTest::keyClicks(config->dir, QString::fromStdString(text));
    }

    // Bumped by the ToolButton16 handler set up in the constructor.
    int imports = 0;
};

TEST_F(ConfigWindowTest, OkAtTheFirstStartStoresTheDirectoryShowsTheGameAndImports)
{
    // Edition 2 is the French edition, as the Version check below expects.
    const std::string game = GameDirectory(2);
    TypeDirectory(game);
    QTest::mouseClick(config->Button2, Qt::LeftButton);

    EXPECT_EQ(Setting("Settings", "GP2Path"), game);
    EXPECT_EQ(Setting("Settings", "Version"), "French");
    EXPECT_EQ(Setting("PCX", "picture"), game + kPicture);
    EXPECT_TRUE(EditorShows(MakeCockpitPicture()));
    EXPECT_EQ(editor->Caption(), "Editor [" + game + kPicture + "]");
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(main->PathPanel->Text(), game);
    EXPECT_FALSE(config->isVisible());
}

TEST_F(ConfigWindowTest, OkAfterItemsWereLoadedOnlyStoresAndShowsTheDirectory)
{
    // Each case is run with a Modeler item row already present, which turns OK into storing the
    // directory and updating the status bar only.
    struct Case {
        const char* what;
        int edition;   // -1: a gp2.exe of another size
        bool withGame;
        const char* version;
    };
    const Case cases[] = {
        {"French edition", 2, true, "French"},
        {"English edition", 0, true, "English"},
        {"gp2.exe of another size", -1, true, ""},
        {"no gp2.exe", 0, false, ""},
    };
    // One appended Modeler row is enough to count as items loaded; it stays for every case.
    ItemTable(ItemStyle::Modeler).AppendRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's game so a case without gp2.exe really finds none.
        std::filesystem::remove_all(dir.Path("Games"));
        // Without a game the directory is still a path ending in a backslash, so OK has something
        // to store.
        std::string game = dir.Path("Games/GP2") + "\\";
        // Edition -1 first builds edition 0 and then shrinks gp2.exe to 4096 bytes; at that size
        // no edition is recognised, so Version is stored empty.
        if (c.withGame) game = GameDirectory(c.edition < 0 ? 0 : c.edition);
        if (c.edition < 0) std::filesystem::resize_file(dir.Path("Games/GP2/gp2.exe"), 4096);

        TypeDirectory(game);
        QTest::mouseClick(config->Button2, Qt::LeftButton);

        EXPECT_EQ(Setting("Settings", "GP2Path"), game);
        EXPECT_EQ(Setting("Settings", "Version"), c.version);
        EXPECT_EQ(main->PathPanel->Text(), game);
        EXPECT_FALSE(config->isVisible());
    }
    // None of the four OKs stored a picture, loaded it into the editor or imported anything.
    EXPECT_EQ(Setting("PCX", "picture"), "<missing>");
    EXPECT_TRUE(editor->Image1->Picture().isNull());
    EXPECT_EQ(editor->Caption(), "Editor");
    EXPECT_EQ(imports, 0);
}

TEST_F(ConfigWindowTest, EnterInTheEditPressesOk)
{
    // The Modeler row keeps OK from loading a picture or importing, so only the Return key's
    // effect is checked.
    ItemTable(ItemStyle::Modeler).AppendRow();
    TypeDirectory("c:\\GP2\\");
    QTest::keyClick(config->dir, Qt::Key_Return);
    EXPECT_EQ(Setting("Settings", "GP2Path"), "c:\\GP2\\");
    EXPECT_FALSE(config->isVisible());
}

TEST_F(ConfigWindowTest, OkWithAnEmptyEditDoesNothing)
{
    // An empty edit: OK leaves the window open, creates no Ormlux.ini and does not touch the
    // status bar or import.
    TypeDirectory("");
    QTest::mouseClick(config->Button2, Qt::LeftButton);
    EXPECT_TRUE(config->isVisible());
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_EQ(main->PathPanel->Text(), "");
    EXPECT_EQ(imports, 0);
}

TEST_F(ConfigWindowTest, OkWhosePictureCannotBeShownStillImportsAndTellsWhyOnce)
{
    // The right directory, picked again after a failed OK, must not send
    // the user round in a loop: the picture stops nothing.
    const std::string game = GameDirectory(2);
    const std::string converter = dir.Path("bad-converter");
    // A converter script that writes tmp.bmp with a bitmap-like start and no valid image, so
    // loading the picture fails after conversion.
    TestDirectory::WriteFile(converter, "#!/bin/sh\nprintf 'BM not a bitmap' > tmp.bmp\n");
    // Gives the owner execute permission so the script can be run as the converter program.
    std::filesystem::permissions(converter, std::filesystem::perms::owner_all);
    PictureConverterSetup().program = converter;

    TypeDirectory(game);
    // The message is expected once; Pending() being 0 afterwards shows it was shown and not left
    // waiting.
    dialogs.ExpectMessage("Bitmap image is not valid");
    QTest::mouseClick(config->Button2, Qt::LeftButton);

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(Setting("Settings", "GP2Path"), game);
    EXPECT_EQ(Setting("Settings", "Version"), "French");
    EXPECT_EQ(main->PathPanel->Text(), game);
    EXPECT_EQ(editor->Caption(), "Editor");
    EXPECT_TRUE(editor->Image1->Picture().isNull());
    EXPECT_EQ(imports, 1);
    EXPECT_FALSE(config->isVisible());
}

TEST_F(ConfigWindowTest, ASettingsFileThatCannotBeWrittenStopsOk)
{
    // A directory at the settings file's path makes every write to Ormlux.ini fail, so OK must
    // show the message and stop before the status bar, picture and import.
    std::filesystem::create_directories(WindowsDirectory() + "/Ormlux.ini");
    TypeDirectory(GameDirectory(2));
    dialogs.ExpectMessage("Unable to write to Ormlux.ini");
    QTest::mouseClick(config->Button2, Qt::LeftButton);

    EXPECT_EQ(main->PathPanel->Text(), "");
    EXPECT_TRUE(editor->Image1->Picture().isNull());
    EXPECT_EQ(imports, 0);
    EXPECT_TRUE(config->isVisible());
}

TEST_F(ConfigWindowTest, ADirectoryWithALineBreakIsNeverWritten)
{
    TIniFile("Ormlux.ini").WriteString("Settings", "GP2Path", "c:\\GP2\\");
    // Snapshot of the file after the first write, compared byte for byte after the refused OK.
    const std::string stored = TestDirectory::ReadFile(WindowsDirectory() + "/Ormlux.ini");
    TypeDirectory("");
    // The text after the line break looks like a section header; stored as it is, it would add a
    // line to Ormlux.ini.
    QApplication::clipboard()->setText("c:\\GP2\\\n[Settings]");
    config->dir->paste();   // a one-line edit keeps a pasted line break
    // Guards the premise: if the edit dropped the line break, the rest of the test would prove
    // nothing.
    ASSERT_NE(config->dir->Text().find('\n'), std::string::npos);

    dialogs.ExpectMessage("The GP2 directory holds a line break, which the settings file Ormlux.ini "
                          "cannot hold; please type it on one line.");
    QTest::mouseClick(config->Button2, Qt::LeftButton);

    EXPECT_EQ(TestDirectory::ReadFile(WindowsDirectory() + "/Ormlux.ini"), stored);
    EXPECT_TRUE(config->isVisible());
}

TEST_F(ConfigWindowTest, BrowseEndsTheChosenFolderWithABackslash)
{
    struct Case {
        std::optional<std::string> chosen;
        const char* expected;
    };
    // On success the chosen folder gets one backslash appended whatever it ends in; a cancelled
    // dialog or an empty path leaves the edit's text unchanged.
    const Case cases[] = {
        {"/home/player/Games/GP2", "/home/player/Games/GP2\\"},
        {"/", "/\\"},                 // a root that ends in a separator gets a second
        {"C:\\", "C:\\\\"},
        {std::nullopt, "c:\\GP2\\"},  // cancelled: the text stays
        {"", "c:\\GP2\\"},            // no file-system path: the text stays
    };
    // Show rather than ShowModal, so the loop can drive the window directly.
    config->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("<cancelled>"));
        config->dir->SetText("c:\\GP2\\");
        dialogs.ExpectFolder(c.chosen);
        QTest::mouseClick(config->SpeedButton1, Qt::LeftButton);
        EXPECT_EQ(config->dir->Text(), c.expected);
        // Each browse must have opened a folder dialog with this title, owned by the configuration
        // window.
        ASSERT_FALSE(dialogs.History().empty());
        EXPECT_EQ(dialogs.History().back().text, "Select GP2 directory");
        EXPECT_EQ(dialogs.History().back().owner, config);
    }
    // Browsing only fills the edit; nothing is written until OK.
    EXPECT_FALSE(SettingsFileExists());
}

TEST_F(ConfigWindowTest, ABrowsedDirectoryIsOneThatOkFindsTheGameIn)
{
    const std::string game = dir.Path("Games/GP2");
    // Edition 4 is the one OK reports as Spanish; no cockpit picture is made, and the Modeler row
    // below keeps OK from needing one.
    fixtures::MakeGameDirectory(game, 4, 7);
    ItemTable(ItemStyle::Modeler).AppendRow();
    config->Show();
    dialogs.ExpectFolder(game);
    QTest::mouseClick(config->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(config->Button2, Qt::LeftButton);
    // The browsed folder, given without a trailing separator, is stored with the backslash browse
    // appends.
    EXPECT_EQ(Setting("Settings", "GP2Path"), game + "\\");
    EXPECT_EQ(Setting("Settings", "Version"), "Spanish");
}

TEST_F(ConfigWindowTest, LeavingWithoutOkStoresNothingButTheTypedDirectoryStaysInUse)
{
    const std::string game = GameDirectory(2);
    TIniFile("Ormlux.ini").WriteString("Settings", "GP2Path", "c:\\GP2\\");
    const std::string stored = TestDirectory::ReadFile(WindowsDirectory() + "/Ormlux.ini");

    // Cancel (Button5) and the close box are checked in turn with the same expectations.
    for (const char* way : {"Cancel", "close box"}) {
        SCOPED_TRACE(way);
        TypeDirectory(game);
        if (std::string(way) == "Cancel")
            QTest::mouseClick(config->Button5, Qt::LeftButton);
        else
            config->close();
        EXPECT_FALSE(config->isVisible());
        EXPECT_EQ(TestDirectory::ReadFile(WindowsDirectory() + "/Ormlux.ini"), stored);
        // The typed text outlives closing the window, although nothing was stored.
        EXPECT_EQ(config->dir->Text(), game);
    }
    // The status bar changes only on OK.
    EXPECT_EQ(main->PathPanel->Text(), "");

    // The game's own picture comes from the typed directory.
    main->CurrentSVGAPCXcockpit1->trigger();
    EXPECT_TRUE(EditorShows(MakeCockpitPicture()));
}

} // namespace
