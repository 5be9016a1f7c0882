// The start-up sequence of the main window's first showing: the stored GP2
// directory into the configuration, the game's cockpit picture, the import,
// the status bar, and the configuration windows when the directory is
// wrong or missing. Run on synthetic game directories with the real
// picture converter and engine.
#include "GuiTest.h"
#include "GameLinkSupport.h"

#include "core/FilePaths.h"
#include "core/IniFile.h"
#include "fixtures/CockpitPicture.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TImage.h"
#include "ui/TScrollBox.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "windows/CockpitPicture.h"
#include "windows/Forms.h"
#include "windows/ItemTables.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Tfexport.h"
#include "windows/Tmain.h"
#include "windows/TmainGameLink.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>

using namespace Marlinde;

namespace {

// Appended directly to the stored directory with no separator, as in "Editor [" + directory +
// kPicture + "]", so a directory must already end in its separator; the stored value "0" gives
// "0Bitmaps\cpithi.pcx".
const std::string kPicture = "Bitmaps\\cpithi.pcx";
const char* const kWrongDirectory = "Wrong GP2 directory, please configure";

// Writes the key that the start-up reads its game directory from.
void StoreDirectory(const std::string& directory)
{
    TIniFile("Ormlux.ini").WriteString("Settings", "GP2Path", directory);
}

std::string Setting(const std::string& section, const std::string& key)
{
    // The "<missing>" default tells an absent key apart from a stored empty value.
    return TIniFile("Ormlux.ini").ReadString(section, key, "<missing>");
}

// Compares the size, then every 7th pixel in both directions; masking with 0xFFFFFF drops the
// alpha byte, so only RGB is compared. For a 640-wide picture, x runs 0, 7, ..., 637.
bool EditorShowsTheCockpitPicture()
{
    const QImage shown = editor->Image1->Picture().toImage();
    const TestPicture expected = MakeCockpitPicture();
    if (shown.width() != expected.width || shown.height() != expected.height) return false;
    for (int y = 0; y < expected.height; y += 7)
        for (int x = 0; x < expected.width; x += 7)
            if ((shown.pixel(x, y) & 0xFFFFFF) != expected.At(x, y)) return false;
    return true;
}

// Sorted, so the result can be compared with DataCommandNames whatever order the children are
// found in.
std::vector<std::string> DisabledToolButtons()
{
    std::vector<std::string> names;
    for (QToolButton* button : main->ToolBar1->findChildren<QToolButton*>())
        if (!button->isEnabled()) names.push_back(button->objectName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> DataCommandNames()
{
    std::vector<std::string> names;
    for (QToolButton* button : main->DataCommandButtons()) names.push_back(button->objectName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

bool EveryMenuItemEnabled()
{
    // findChildren searches recursively, so actions in submenus are checked too.
    for (QAction* item : main->MainMenu1->findChildren<QAction*>())
        if (!item->isEnabled()) return false;
    return true;
}

// What the user does in the configuration windows that come up, one
// answer per window, in order. A window nobody expected fails the test and
// is cancelled; an answer left over fails it too.
class ConfigurationAnswers {
public:
    using Answer = std::function<void()>;

    // Polls every 10 ms. Timer events also arrive inside the nested event loop that a modal window
    // runs, which is how a configuration window shown during FormShow gets its answer.
    explicit ConfigurationAnswers(std::vector<Answer> answers) : answers_(answers.begin(), answers.end())
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }
    ~ConfigurationAnswers()
    {
        EXPECT_TRUE(answers_.empty()) << answers_.size() << " configuration windows did not come up";
    }
    int Shown() const { return shown_; }

    static Answer Cancel()
    {
        // Button5 is the button that cancels the configuration window.
        return [] { QTest::mouseClick(config->Button5, Qt::LeftButton); };
    }
    static Answer Ok(const std::string& directory)
    {
        // The directory is captured by value, so the answer still holds it after the caller's
        // string is gone. Clearing with select-all and Delete before typing keeps earlier text
        // from being prefixed to the directory.
        return [directory] {
            config->dir->selectAll();
            QTest::keyClick(config->dir, Qt::Key_Delete);
            QTest::keyClicks(config->dir, QString::fromStdString(directory));
            QTest::mouseClick(config->Button2, Qt::LeftButton);
        };
    }

private:
    void Poll()
    {
        // Acts only while config is the active modal window and visible. busy_ blocks re-entry,
        // because an answer's clicks can run nested event loops in which this timer fires again.
        if (busy_ || !config || QApplication::activeModalWidget() != config || !config->isVisible()) return;
        busy_ = true;
        // Counts every configuration window seen, answered or not.
        ++shown_;
        if (answers_.empty()) {
            ADD_FAILURE() << "an unexpected configuration window came up";
            // Closes the window, so the start-up can go on past it instead of waiting.
            config->Close();
        } else {
            // Copied before pop_front, so the function stays alive while it runs.
            const Answer answer = answers_.front();
            answers_.pop_front();
            answer();
            // OK with an empty edit, or one that fails, leaves the window up.
            if (config->isVisible()) {
                ADD_FAILURE() << "the configuration window stayed open";
                config->Close();
            }
        }
        busy_ = false;
    }

    std::deque<Answer> answers_;
    QTimer timer_;
    int shown_ = 0;
    bool busy_ = false;
};

// The main window is up; each test runs the show handler as the first
// showing does.
class StartupSequenceTest : public WindowsTest {
protected:
    StartupSequenceTest()
    {
        // Resets the picture converter settings that a case may have changed, and makes showing
        // the main window run the start-up; the destructor turns that off again so it does not
        // reach later fixtures.
        PictureConverterSetup() = {};
        RunStartupSequenceOnShow(true);
    }
    ~StartupSequenceTest() override { RunStartupSequenceOnShow(false); }

    void RunStartup(std::vector<ConfigurationAnswers::Answer> answers = {})
    {
        // Lives only for the FormShow call. Its destructor, run when this method returns, reports
        // any answer that no configuration window used.
        ConfigurationAnswers configurations(std::move(answers));
        // Calls the show handler directly with main as sender, the way a first showing triggers
        // it.
        main->FormShow(main);
    }
};

// The program as its start routine runs it: the windows are created and
// the main window shown, which starts the sequence.
class ConfiguredStartTest : public DirectoryTest {
protected:
    ConfiguredStartTest()
    {
        EnsureApplication();
        PictureConverterSetup() = {};
    }
    ~ConfiguredStartTest() override
    {
        // Stops the start-up from running on show, destroys the forms and then processes pending
        // events, so nothing queued by these windows runs in a later test.
        RunStartupSequenceOnShow(false);
        DestroyForms();
        QApplication::processEvents();
    }

    // Starts with the directory stored and waits until the start-up has
    // written it into the status bar.
    void Start(const std::string& directory)
    {
        // Stored before the windows exist, because the start-up reads it when the main window is
        // first shown.
        StoreDirectory(directory);
        CreateForms();
        RunStartupSequenceOnShow(true);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // Waits up to 20000 ms for the start-up to write the directory into the status bar.
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->PathPanel->Text() == directory; }, 20000));
        QApplication::processEvents();
    }

    QWindow* MainWindow() const { return main->windowHandle(); }
    // Maps a point in a child widget into main's coordinates, which the QTest mouse calls on the
    // main window's QWindow expect.
    static QPoint InMain(const QWidget* widget, QPoint at) { return widget->mapTo(main, at); }

    TestDialogs dialogs;
    // A start that asks for a configuration fails the test.
    ConfigurationAnswers noConfiguration{{}};
};

} // namespace

TEST_F(ConfiguredStartTest, AStoredGameDirectoryOfEveryEditionShowsItsPictureAndItsItems)
{
    for (int edition = 0; edition < fixtures::Gp2Editions; ++edition) {
        SCOPED_TRACE(edition);
        // Each edition gets its own directory, so no file from an earlier edition is read.
        const SyntheticGame game = MakeGame(dir.Path("GP2-" + std::to_string(edition)), edition, true);

        Start(game.directory);

        EXPECT_EQ(config->dir->Text(), game.directory);
        EXPECT_EQ(Setting("PCX", "picture"), game.directory + kPicture);
        EXPECT_TRUE(EditorShowsTheCockpitPicture());
        EXPECT_EQ(editor->Caption(), "Editor [" + game.directory + kPicture + "]");
        EXPECT_TRUE(TablesHoldTheGame(game.image));
        EXPECT_TRUE(MarkersStandAtTheGamePositions(game.image));
        EXPECT_TRUE(DisabledToolButtons().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(dialogs.History().empty());
        // Destroyed at the end of each edition, so the next Start creates fresh windows and runs
        // the start-up again.
        DestroyForms();
    }
}

TEST_F(ConfiguredStartTest, AMarkerDraggedAndExportedChangesOnlyItsItemsBytesInGp2Exe)
{
    SyntheticGame game = MakeGame(dir.Path("Games/GP2"), 3, true);
    // "REV LED1" (row 9, marker rev1) on the picture where the user sees it.
    const auto& rev1 = game.image.leds[9];
    // Puts the marker at (120, 150) in the executable's bytes before the start, so the import has
    // to place it there.
    Put16(game.image, rev1.x.offset, 120);
    Put16(game.image, rev1.y.offset, 150);
    game.Rewrite();
    Start(game.directory);
    ASSERT_EQ(editor->rev1->pos(), QPoint(120, 150));

    // Pressing at the marker's own (0, 0) makes the grab offset zero, so after the move and
    // release the marker stands exactly at canvas point (310, 260).
    QTest::mousePress(MainWindow(), Qt::LeftButton, {}, InMain(editor->rev1, {0, 0}));
    QTest::mouseEvent(QTest::MouseMove, MainWindow(), Qt::NoButton, {},
                      InMain(editor->ScrollBox1->Canvas(), {310, 260}));
    QTest::mouseRelease(MainWindow(), Qt::LeftButton, {}, InMain(editor->ScrollBox1->Canvas(), {310, 260}));
    ASSERT_EQ(editor->rev1->pos(), QPoint(310, 260));

    dialogs.ExpectMessage("Values exported to GP2.EXE succefull");
    // Answers the export window when it comes up: clicks each of the three boxes near its left
    // edge at mid-height, then Button1.
    WhenModal([](QWidget*) {
        for (QCheckBox* box : {fexport->modeler, fexport->positions, fexport->lcd})
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QTest::mouseClick(fexport->Button1, Qt::LeftButton);
    });
    // ToolButton17 opens the export window answered above.
    QTest::mouseClick(main->ToolButton17, Qt::LeftButton);

    EXPECT_EQ(dialogs.Pending(), 0u);
    // Builds the expected executable by changing only rev1's two position values. FileHolds
    // compares the whole file, so any other changed byte fails the test.
    Put16(game.image, rev1.x.offset, 310);
    Put16(game.image, rev1.y.offset, 260);
    EXPECT_TRUE(FileHolds(game.exe, game.image.bytes));
}

TEST_F(StartupSequenceTest, AFirstStartAsksForTheDirectoryTwiceThenDisablesTheDataCommands)
{
    // No settings file, or one that stores "0", the value for no directory.
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) StoreDirectory("0");
        dialogs.ExpectMessage(kWrongDirectory);

        // Both configuration windows are cancelled, so no directory is ever set.
        RunStartup({ConfigurationAnswers::Cancel(), ConfigurationAnswers::Cancel()});

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(config->dir->Text(), "0");
        EXPECT_EQ(editor->Caption(), "Editor [0" + kPicture + "]");
        EXPECT_FALSE(FileExists("tmp.bmp"));
        EXPECT_EQ(Setting("PCX", "picture"), "<missing>");
        EXPECT_EQ(main->PathPanel->Text(), "");
        // ToolButton22, 1, 5, 16, 19, 3 and 20 and every menu item stay usable.
        EXPECT_EQ(DisabledToolButtons(), DataCommandNames());
        EXPECT_TRUE(EveryMenuItemEnabled());
        // Re-enables the data commands, so the second pass proves the start-up disables them again
        // and is not seeing the first pass's state.
        for (QToolButton* button : main->DataCommandButtons()) button->setEnabled(true);
    }
}

TEST_F(StartupSequenceTest, ADirectoryConfiguredAtTheFirstStartShowsTheGameAndLeavesTheCommandsEnabled)
{
    // Confirmed in the first configuration window, or only in the second:
    // either way its OK has imported the items, which stay usable.
    for (const bool inTheSecond : {false, true}) {
        SCOPED_TRACE(inTheSecond);
        const SyntheticGame game = MakeGame(dir.Path(inTheSecond ? "B/GP2" : "A/GP2"), 0, true);
        // Clears the item tables and the Settings section, so the second pass starts as a first
        // start rather than from the first pass's import.
        for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) ItemTable(style).Clear();
        TIniFile("Ormlux.ini").EraseSection("Settings");
        dialogs.ExpectMessage(kWrongDirectory);

        if (inTheSecond)
            RunStartup({ConfigurationAnswers::Cancel(), ConfigurationAnswers::Ok(game.directory)});
        else
            RunStartup({ConfigurationAnswers::Ok(game.directory)});

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(Setting("Settings", "GP2Path"), game.directory);
        EXPECT_TRUE(EditorShowsTheCockpitPicture());
        EXPECT_TRUE(TablesHoldTheGame(game.image));
        EXPECT_EQ(main->PathPanel->Text(), game.directory);
        EXPECT_TRUE(DisabledToolButtons().empty());
    }
}

TEST_F(StartupSequenceTest, ASettingsFileThatCannotBeWrittenIsToldAsItselfNotAsAWrongDirectory)
{
    const SyntheticGame game = MakeGame(dir.Path("Games/GP2"), 0, true);
    StoreDirectory(game.directory);
    const std::string settings = WindowsDirectory() + "/Ormlux.ini";
    ::chmod(settings.c_str(), 0444);
    dialogs.ExpectMessage("Unable to write to Ormlux.ini");

    RunStartup();

    ::chmod(settings.c_str(), 0644);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(config->dir->Text(), game.directory);
}

TEST_F(StartupSequenceTest, AStoredDirectoryWithoutGp2ExeAsksForTheDirectoryOnceAndKeepsTheCommands)
{
    struct Case {
        const char* what;
        bool withPicture;
        bool withConverter;
    };
    const Case cases[] = {
        {"a cockpit picture", true, true},
        {"nothing at all", false, true},
        // The wrong directory is what the user hears of, and only that.
        {"a cockpit picture, but no picture converter", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, named by its index in cases: 0, 1 or 2.
        const std::string folder = dir.Path("Games/" + std::to_string(&c - cases));
        std::filesystem::create_directories(folder);
        if (c.withPicture) WriteCockpitPicture(folder);
        if (!c.withConverter) PictureConverterSetup().program = "no-such-converter.xqz";
        // The trailing "/" lets kPicture be appended straight onto the folder.
        StoreDirectory(folder + "/");
        // Removes the bitmap an earlier case may have left, along with the caption and picture
        // reset below, so a leftover cannot make a case pass.
        std::filesystem::remove("tmp.bmp");
        editor->SetCaption("Editor");
        editor->Image1->SetPicture(QPixmap());
        dialogs.ExpectMessage(kWrongDirectory);

        RunStartup({ConfigurationAnswers::Cancel()});

        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(config->dir->Text(), folder + "/");
        // The picture steps come first: the picture is shown even when the
        // import then fails; without a picture the caption is never set.
        const bool shown = c.withPicture && c.withConverter;
        EXPECT_EQ(EditorShowsTheCockpitPicture(), shown);
        EXPECT_EQ(editor->Caption(), shown ? "Editor [" + folder + "/" + kPicture + "]" : "Editor");
        EXPECT_EQ(ItemTable(ItemStyle::Modeler).RowCount(), 0);
        EXPECT_EQ(main->PathPanel->Text(), "");
        EXPECT_TRUE(DisabledToolButtons().empty());
        PictureConverterSetup() = {};
    }
}

TEST_F(StartupSequenceTest, APictureThatCannotBeShownStopsNothingAndIsToldOnceTheGameIsIn)
{
    // A picture larger than the editor shows, told from its header.
    const auto hugePicture = [](const std::string& folder) {
        std::string pcx = TestDirectory::ReadFile(WriteCockpitPicture(folder));
        // Writes 8999 as two bytes, low byte first, at offsets 8 and 10; the low byte is 8999 &
        // 0xFF and the high byte is 8999 >> 8.
        for (std::size_t at : {8u, 10u}) { // the last column and row: 8999
            pcx[at] = static_cast<char>(8999 & 0xFF);
            pcx[at + 1] = static_cast<char>(8999 >> 8);
        }
        TestDirectory::WriteFile(folder + "/Bitmaps/cpithi.pcx", pcx);
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> spoil;
        const char* saying;
        bool earlierBitmap; // a tmp.bmp of an earlier run is there
    };
    const Case cases[] = {
        {"a picture of 9000 x 9000", hugePicture, "larger than", true},
        {"no cockpit picture", [](const std::string&) {}, "cannot read", false},
        {"no picture converter",
         [](const std::string& folder) {
             WriteCockpitPicture(folder);
             PictureConverterSetup().program = "no-such-converter.xqz";
         },
         "was not found", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dir.Path("Games/" + std::to_string(&c - cases));
        const SyntheticGame game = MakeGame(folder, 0);
        c.spoil(folder);
        StoreDirectory(game.directory);
        std::filesystem::remove("tmp.bmp");
        if (c.earlierBitmap) {
            // A 50 x 40 blue bitmap stands for an earlier run's tmp.bmp; the check below expects
            // the editor to show it when it is there and an empty picture when it is not.
            QImage earlier(50, 40, QImage::Format_RGB32);
            earlier.fill(Qt::blue);
            ASSERT_TRUE(earlier.save("tmp.bmp", "BMP"));
        }
        editor->SetCaption("Editor");
        editor->Image1->SetPicture(QPixmap());
        for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) ItemTable(style).Clear();
        // Taken before the start, so the check below can require exactly one new message and read
        // it as the last entry.
        const std::size_t before = dialogs.History().size();
        dialogs.ExpectSomeMessage();

        RunStartup();

        EXPECT_EQ(dialogs.Pending(), 0u);
        ASSERT_EQ(dialogs.History().size(), before + 1);
        const std::string told = dialogs.History().back().text;
        // The message must name both the reason for this case and the picture path.
        EXPECT_NE(told.find(c.saying), std::string::npos) << told;
        EXPECT_NE(told.find(kPicture), std::string::npos) << told;
        EXPECT_TRUE(TablesHoldTheGame(game.image));
        EXPECT_TRUE(MarkersStandAtTheGamePositions(game.image));
        EXPECT_EQ(main->PathPanel->Text(), game.directory);
        EXPECT_EQ(editor->Image1->Picture().size(), c.earlierBitmap ? QSize(50, 40) : QSize(0, 0));
        EXPECT_EQ(editor->Caption(), "Editor");
        EXPECT_TRUE(DisabledToolButtons().empty());
        PictureConverterSetup() = {};
    }
}

TEST_F(StartupSequenceTest, AGp2ExeOfNoKnownSizeIsNoWrongDirectory)
{
    SyntheticGame game = MakeGame(dir.Path("GP2"), 2, true);
    // Sets the executable to 4 * 1024 * 1024 = 4194304 bytes, the length quoted in the expected
    // message.
    game.image.bytes.resize(4 * 1024 * 1024);
    game.Rewrite();
    StoreDirectory(game.directory);
    dialogs.ExpectMessage("\"" + game.exe + "\" is 4194304 bytes long, the size of no known GP2 edition, so the "
                          "place of its LCD texts is unknown: the LCD screen data and texts were not imported.");

    RunStartup();

    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(ItemTable(ItemStyle::Led).RowCount(), kLedItemCount);
    EXPECT_EQ(ItemTable(ItemStyle::Modeler).RowCount(), kModelerItemCount);
    // The LED and modeler items are still imported; only the LCD table stays empty, and the
    // directory is still accepted.
    EXPECT_EQ(ItemTable(ItemStyle::Lcd).RowCount(), 0);
    EXPECT_TRUE(MarkersStandAtTheGamePositions(game.image));
    EXPECT_EQ(main->PathPanel->Text(), game.directory);
}
