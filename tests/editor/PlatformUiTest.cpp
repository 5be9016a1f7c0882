// The platform UI layer: the guard, clicks from code, the change handlers
// of edits, combo boxes and spin edits, the dialog service of the tests,
// shapes and file dialogs.
#include "GuiTest.h"
#include "support/FailureOf.h"

#include "core/Exceptions.h"
#include "core/IniFile.h"
#include "ui/ApplicationTitle.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/TCSpinEdit.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TFileDialog.h"
#include "ui/TImage.h"
#include "ui/TShape.h"
#include "ui/WidgetLimits.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace {

// The constructor makes sure an application object exists before a test body builds widgets.
// `dialogs` is the scripted dialog service that each test announces its expected boxes to.
class PlatformUiTest : public ::testing::Test {
protected:
    PlatformUiTest() { EnsureApplication(); }
    TestDialogs dialogs;
};

// The fixture's reporter fails the test; these tests look at the reports.
struct Complaints {
    // Reports are kept in the order they were raised.
    std::vector<std::string> list;
    ScriptedDialogs::Reporter Reporter()
    {
        // The lambda holds `this`. The tests create the ScriptedDialogs in an inner block after
        // this object, so the reports its destructor raises still find the list alive.
        return [this](const std::string& problem) { list.push_back(problem); };
    }
};

} // namespace

TEST_F(PlatformUiTest, AnExceptionFromAUserClickIsShownWithTheStopIconAndGoesNoFurther)
{
    QPushButton button("Go");
    int clicks = 0;
    // The handler counts its run and then throws, so the test can tell it ran exactly once.
    OnClick(&button, [&] {
        ++clicks;
        throw EConvertError("'abc' is not a valid integer value");
    });
    dialogs.ExpectMessage("'abc' is not a valid integer value");

    // A mouse click reaches the handler through Qt's event delivery. On this path the exception
    // ends as a box and does not reach the test.
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(dialogs.History().size(), 1u);
    // The box uses the Stop icon and carries the application's title as its caption.
    EXPECT_EQ(dialogs.History()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(dialogs.History()[0].caption, ApplicationTitle());
    EXPECT_EQ(ApplicationTitle(), "Marlinde");
}

TEST_F(PlatformUiTest, GuardShowsEveryKindOfException)
{
    // Boxes are announced in the order they will come. An exception that is not derived from
    // std::exception is shown as "Unknown exception".
    dialogs.ExpectMessage("plain").ExpectMessage("Unknown exception");
    RunGuarded([] { throw std::runtime_error("plain"); });
    RunGuarded([] { throw 42; });
}

TEST_F(PlatformUiTest, WhatLiesBehindAFailureIsShownAsTheBoxsDetails)
{
    // A write into a folder that is not there: the message is the profile
    // functions', the system's reason is kept behind it.
    const TestDirectory dir;
    dialogs.ExpectMessage("Unable to write to " + dir.Path("none/t.ini"));
    // The folder "none" does not exist, so the write fails. The profile functions' message becomes
    // the box text, and the nested system error becomes its details.
    RunGuarded([&] { TIniFile(dir.Path("none/t.ini")).WriteString("A", "X", "1"); });
    ASSERT_EQ(dialogs.History().size(), 1u);
    const std::string details = dialogs.History()[0].details;
    // The system's text is searched for rather than compared in full, because the details may hold
    // more than that reason.
    EXPECT_NE(details.find("No such file or directory"), std::string::npos) << details;

    // Each cause on a line of its own, the nearest first; none, no details.
    dialogs.ExpectMessage("outer").ExpectMessage("alone");
    // Three exceptions are nested: "innermost" inside "middle" inside "outer". The outermost one
    // gives the message, and each cause below it fills one line of the details.
    RunGuarded([] {
        try {
            try {
                throw EInOutError("innermost");
            } catch (...) {
                std::throw_with_nested(EInOutError("middle"));
            }
        } catch (...) {
            std::throw_with_nested(Exception("outer"));
        }
    });
    RunGuarded([] { throw Exception("alone"); });
    // Index 1 is the "outer" box, since index 0 is the failed write above.
    EXPECT_EQ(dialogs.History()[1].details, "middle\ninnermost");
    // An exception with no nested cause leaves the details empty.
    EXPECT_EQ(dialogs.History()[2].details, "");
}

TEST_F(PlatformUiTest, AStartRoutineThatFailsShowsWhyAndEndsWithANonZeroStatus)
{
    // When the routine returns normally, its own status is passed through unchanged, whether that
    // status is 0 or not.
    EXPECT_EQ(RunStartGuarded([] { return 0; }), 0);
    EXPECT_EQ(RunStartGuarded([] { return 3; }), 3);
    dialogs.ExpectMessage("no window").ExpectMessage("Unknown exception");
    // Any exception, even one not derived from std::exception, is shown in a box and ends with
    // status 1.
    EXPECT_EQ(RunStartGuarded([]() -> int { throw EInOutError("no window"); }), 1);
    EXPECT_EQ(RunStartGuarded([]() -> int { throw 42; }), 1);
}

TEST_F(PlatformUiTest, ClickFromCodeLetsTheExceptionReachTheCaller)
{
    QPushButton button("Go");
    QAction item("Go", nullptr);
    OnClick(&button, [] { throw EInOutError("cannot open gp2.exe"); });
    OnClick(&item, [] { throw EInOutError("cannot open gp2.exe"); });

    // Unlike a user click, ClickFromCode lets the handler's exception reach its caller, and no box
    // is recorded.
    EXPECT_THROW(ClickFromCode(&button), EInOutError);
    EXPECT_THROW(ClickFromCode(&item), EInOutError);
    EXPECT_TRUE(dialogs.History().empty());
}

TEST_F(PlatformUiTest, ClickFromCodeRunsTheHandlerLikeAUserClick)
{
    QPushButton check("View");
    check.setCheckable(true);
    check.setChecked(true);
    check.setEnabled(false);
    std::vector<bool> seen;
    // The handler records the checked state it sees when it runs.
    OnClick(&check, [&] { seen.push_back(check.isChecked()); });

    // Each call toggles the checked state before the handler runs, the way a user click does, even
    // though the button is disabled. That gives true→false and then false→true, so the handler
    // sees {false, true}.
    ClickFromCode(&check);
    ClickFromCode(&check);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    QPushButton none("None");
    // A button without a handler reports none, and clicking it from code neither does anything nor
    // raises.
    EXPECT_FALSE(HasClickHandler(&none));
    ClickFromCode(&none);
}

TEST_F(PlatformUiTest, AMenuItemTriggeredByTheUserRunsItsHandlerGuarded)
{
    QAction item("Go", nullptr);
    OnClick(&item, [] { throw Exception("from the menu"); });
    dialogs.ExpectMessage("from the menu");
    // trigger() is the user's path for a menu item, so the handler's exception is shown as a box.
    item.trigger();
}

TEST_F(PlatformUiTest, EditRunsItsChangeHandlerAtOnceAndOnlyWhenTheTextDiffers)
{
    TEdit edit;
    std::vector<std::string> seen;
    edit.OnChange = [&] { seen.push_back(edit.Text()); };

    edit.SetText("12");
    // "after" lands between "12" and "", which shows that the handler ran inside the first SetText
    // call. The second SetText("12") leaves the text the same and runs nothing.
    seen.push_back("after");
    edit.SetText("12");
    edit.SetText("");

    EXPECT_EQ(seen, (std::vector<std::string>{"12", "after", ""}));
}

TEST_F(PlatformUiTest, EditChangeFromCodeRaisesToTheSetterAndFromTheUserIsShown)
{
    TEdit edit;
    edit.OnChange = [&] { throw EConvertError("'" + edit.Text() + "' is not a valid integer value"); };

    // The exception reaches the caller of SetText, but the new text has already been stored.
    EXPECT_THROW(edit.SetText("x"), EConvertError);
    EXPECT_EQ(edit.Text(), "x");

    dialogs.ExpectMessage("'xy' is not a valid integer value");
    // The typed "y" follows the "x", so the handler sees "xy". On the keyboard path its exception
    // becomes a box.
    QTest::keyClicks(&edit, "y");
}

TEST_F(PlatformUiTest, ComboBoxSetTextRunsTheHandlerButSetItemIndexDoesNot)
{
    TComboBox box;
    box.addItems({"LEDS/GAUGES", "MODELER", "LCD/Cockpits text"});
    // The box starts with no item selected.
    box.SetItemIndex(-1);
    int changes = 0;
    box.OnChange = [&] { ++changes; };

    // SetText selects the matching item, index 1, and runs the handler once. Setting the same text
    // again does not run it.
    box.SetText("MODELER");
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
    box.SetText("MODELER");
    EXPECT_EQ(changes, 1);
    // SetItemIndex changes the text to the item's caption without running the handler.
    box.SetItemIndex(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.Text(), "LCD/Cockpits text");

    // In an editable box, SetText takes a text that is not in the list. Typing into the box's line
    // edit runs the handler as well.
    box.SetEditable(true);
    box.SetText("typed");
    EXPECT_EQ(box.Text(), "typed");
    EXPECT_EQ(changes, 2);
    QTest::keyClicks(box.lineEdit(), "!");
    EXPECT_EQ(changes, 3);
}

TEST_F(PlatformUiTest, SpinEditValueIsTheIntegerOfItsTextAndClampsOnlyBetweenDifferentBounds)
{
    TCSpinEdit spin;
    // With equal bounds, SetValue does not clamp.
    spin.MinValue = -5;
    spin.MaxValue = -5;
    // Neither an empty text nor "12abc" is a whole integer, so Value gives -5, the value of both
    // bounds. A leading space is accepted, which is why " 700" reads as 700.
    spin.SetText("");
    EXPECT_EQ(spin.Value(), -5);
    spin.SetText("12abc");
    EXPECT_EQ(spin.Value(), -5);
    spin.SetText(" 700");
    EXPECT_EQ(spin.Value(), 700);
    spin.SetValue(100000);   // equal bounds: no clamping
    EXPECT_EQ(spin.Text(), "100000");

    spin.MinValue = 0;
    spin.MaxValue = 255;
    // With bounds 0 to 255, SetValue(300) writes "255" and SetValue(-1) writes "0".
    spin.SetValue(300);
    EXPECT_EQ(spin.Text(), "255");
    spin.SetValue(-1);
    EXPECT_EQ(spin.Text(), "0");
}

TEST_F(PlatformUiTest, SpinEditStepsByItsIncrementAndRunsTheHandler)
{
    TCSpinEdit spin;
    spin.Increment = 8;
    spin.SetText("3");
    std::vector<std::string> seen;
    spin.OnChange = [&] { seen.push_back(spin.Text()); };

    // Stepping by the increment of 8: up gives 3+8=11, down gives 3, and down again gives -5.
    // SetValue(-5) then leaves the text unchanged, so the handler runs three times.
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    spin.SetValue(-5);   // the text already reads -5: no change

    EXPECT_EQ(seen, (std::vector<std::string>{"11", "3", "-5"}));
}

TEST_F(PlatformUiTest, SpinEditLeavesItsTextAloneOnPageUpAndPageDown)
{
    TCSpinEdit spin;
    spin.MinValue = -1;
    spin.MaxValue = 10;
    spin.SetText("4");
    int changes = 0;
    spin.OnChange = [&] { ++changes; };

    // Page keys do not step the value, so the text stays "4" and the handler never runs.
    for (Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_PageDown}) QTest::keyClick(&spin, key);

    EXPECT_EQ(spin.Text(), "4");
    EXPECT_EQ(changes, 0);
}

TEST_F(PlatformUiTest, ShapeClampsPositionsAndSizesToWhatAWidgetCanHold)
{
    TShape shape;
    // SetBounds takes left, top, width and height in the same order as QRect.
    shape.SetBounds(10, 20, 30, 40);
    EXPECT_EQ(shape.geometry(), QRect(10, 20, 30, 40));

    // The setters take 64-bit values. A position is kept within ±kWidgetCoordinateLimit, a
    // negative size becomes 0 and an oversized one becomes kWidgetCoordinateLimit.
    shape.SetLeft(2147483647LL);
    shape.SetTop(-2147483648LL);
    shape.SetWidth(-7);
    shape.SetHeight(99999999);
    EXPECT_EQ(shape.Left(), kWidgetCoordinateLimit);
    EXPECT_EQ(shape.Top(), -kWidgetCoordinateLimit);
    EXPECT_EQ(shape.Width(), 0);
    EXPECT_EQ(shape.Height(), kWidgetCoordinateLimit);
}

TEST_F(PlatformUiTest, AnExceptionFromAShapesPointerHandlerIsShown)
{
    TShape shape;
    shape.resize(20, 20);
    shape.show();
    // The shape must be shown and exposed before a synthetic mouse move is delivered to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shape));
    shape.OnMouseMove = [](QObject*, TShiftState, int, int) { throw Exception("from a move"); };
    dialogs.ExpectMessage("from a move");
    // An exception from the pointer handler is shown as a box.
    QTest::mouseMove(&shape, QPoint(5, 5));
}

TEST_F(PlatformUiTest, ApplicationShowsAnExceptionThatLeavesAnEventHandler)
{
    struct Throwing : QObject {
        // Qt hands events of type QEvent::User and above to customEvent, so this receiver throws
        // on the event below.
        void customEvent(QEvent*) override { throw ERangeError("from an event"); }
    } receiver;
    dialogs.ExpectMessage("from an event");
    QEvent event(QEvent::User);
    // sendEvent delivers the event at once through the application, and the exception leaving the
    // handler is shown as a box there.
    QApplication::sendEvent(&receiver, &event);
}

TEST_F(PlatformUiTest, FileDialogAddsTheDefaultExtensionAndKeepsTheLastFile)
{
    TFileDialog dialog(TFileDialog::Mode::Save);
    dialog.Title = "Save KVZ";
    dialog.Filter = "KVZ file|*.kvz";
    dialog.DefaultExt = "kvz";
    // The three answers come in order: a name without an extension, a name with another extension,
    // and a cancel.
    dialogs.ExpectSaveFile("/tmp/cockpit").ExpectSaveFile("/tmp/other.ini").ExpectSaveFile(std::nullopt);

    EXPECT_TRUE(dialog.Execute());
    // "kvz" is added to the name because it had no extension.
    EXPECT_EQ(dialog.FileName, "/tmp/cockpit.kvz");
    EXPECT_TRUE(dialog.Execute());
    // A name that already has an extension keeps it, even when that extension differs from
    // DefaultExt.
    EXPECT_EQ(dialog.FileName, "/tmp/other.ini");
    // Cancelling returns false and leaves FileName as it was.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/other.ini");
    // Each dialog opens with the last chosen file as its starting name.
    EXPECT_EQ(dialogs.History()[2].request.fileName, "/tmp/other.ini");
    EXPECT_EQ(dialogs.History()[0].request.title, "Save KVZ");
}

// A picture control loads Windows bitmaps up to the largest picture the
// editor shows, 16384 pixels a side; anything else leaves the picture it
// shows as it was.
TEST_F(PlatformUiTest, PictureLoadsBitmapsUpToTheEditorsLimit)
{
    const TestDirectory dir;
    struct Case {
        const char* file;
        // Sides of 16384 must load and sides of 16385 must fail. The last three cases are text, a
        // missing file and a named pipe.
        QSize size;          // written as a bitmap; empty: the file holds text
        const char* message; // "" when it loads
    };
    const Case cases[] = {
        {"wide.bmp", {16384, 1}, ""},
        {"tall.bmp", {1, 16384}, ""},
        {"too-wide.bmp", {16385, 1}, "Bitmap image is not valid"},
        {"too-tall.bmp", {1, 16385}, "Bitmap image is not valid"},
        {"text.bmp", {}, "Bitmap image is not valid"},
        {"missing.bmp", {}, "Cannot open file missing.bmp"},
        {"pipe.bmp", {}, "Cannot open file pipe.bmp"},
    };
    // A named pipe exists as a file but must be refused with the same message as a missing one.
    ASSERT_EQ(::mkfifo("pipe.bmp", 0666), 0);
    TImage image;
    // A 3×2 red picture is set before each load, so a failed load can be seen to leave it in
    // place.
    QImage shown(3, 2, QImage::Format_RGB32);
    shown.fill(Qt::red);
    // The process-wide reader limit is kept, so the test can check that every load, good or bad,
    // leaves it at its old value.
    const int allocationLimit = QImageReader::allocationLimit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.size.isEmpty()) {
            QImage picture(c.size, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            ASSERT_TRUE(picture.save(c.file, "BMP"));
        } else if (std::string(c.file) != "missing.bmp" && std::string(c.file) != "pipe.bmp") {
            TestDirectory::WriteFile(dir.Path(c.file), "no picture at all");
        }
        image.SetPicture(QPixmap::fromImage(shown));
        // The cache key identifies the pixmap that was just set, so an unchanged key means the
        // failed load kept it.
        const qint64 before = image.Picture().cacheKey();

        const std::string failure = FailureOf([&] { image.LoadFromFile(c.file); });
        if (*c.message) {
            EXPECT_EQ(failure, c.message);
            EXPECT_EQ(image.Picture().cacheKey(), before);
        } else {
            EXPECT_EQ(failure, "<nothing raised>");
            EXPECT_EQ(image.Picture().size(), c.size);
            // A blue bottom-right pixel shows that the whole picture was decoded, not only its
            // size.
            EXPECT_EQ(image.Picture().toImage().pixel(c.size.width() - 1, c.size.height() - 1), QColor(Qt::blue).rgb());
        }
        EXPECT_EQ(QImageReader::allocationLimit(), allocationLimit);
    }
}

TEST(ScriptedDialogsTest, ReportsBoxesNobodyExpectedWrongTextsAndBoxesThatNeverCame)
{
    EnsureApplication();
    // Complaints is declared before the ScriptedDialogs, so it outlives it.
    Complaints complaints;
    {
        ScriptedDialogs dialogs(complaints.Reporter());
        dialogs.ExpectQuestion("Do you really want to quit ?", true).ExpectMessage("never shown");
        // A question with a text other than the one announced is answered "no" and reported. The
        // message box that follows was never announced and is reported too. The last two reports
        // can only come from the destructor at the end of the block, for the boxes that were
        // announced but never came.
        EXPECT_FALSE(AskYesNo(nullptr, "Something else ?"));
        ShowMessage("not announced either");
    }
    ASSERT_EQ(complaints.list.size(), 4u);
    EXPECT_NE(complaints.list[0].find("Something else ?"), std::string::npos);
    EXPECT_NE(complaints.list[1].find("not announced either"), std::string::npos);
    EXPECT_NE(complaints.list[2].find("Do you really want to quit ?"), std::string::npos);
    EXPECT_NE(complaints.list[3].find("never appeared"), std::string::npos);
}

TEST(ScriptedDialogsTest, AnswersInOrderAndPutsThePreviousServiceBack)
{
    EnsureApplication();
    Complaints complaints;
    // The service in place before is kept, so the test can check it comes back once the scripted
    // one is destroyed.
    DialogService* before = &Dialogs();
    {
        ScriptedDialogs dialogs(complaints.Reporter());
        // Constructing a ScriptedDialogs makes it the service that Dialogs() returns.
        EXPECT_EQ(&Dialogs(), &dialogs);
        dialogs.ExpectQuestion("Yes ?", true).ExpectQuestion("No ?", false).ExpectFolder("/games/gp2");
        EXPECT_TRUE(AskYesNo(nullptr, "Yes ?"));
        EXPECT_FALSE(AskYesNo(nullptr, "No ?"));
        EXPECT_EQ(Dialogs().BrowseFolder(nullptr, "GP2 directory"), "/games/gp2");
        // AskYesNo uses "WARNING" as its caption.
        EXPECT_EQ(dialogs.History()[0].caption, "WARNING");
        // Every announced answer has been used.
        EXPECT_EQ(dialogs.Pending(), 0u);
    }
    EXPECT_EQ(&Dialogs(), before);
    EXPECT_TRUE(complaints.list.empty());
}

// The save dialog of the desktop itself: choosing a file that exists takes
// it without asking whether it may be replaced.
TEST(SaveFileDialogTest, ChoosingAnExistingFileAsksNoQuestion)
{
    EnsureApplication();
    TestDirectory dir;
    TestDirectory::WriteFile(dir.Path("old.kvz"), "[Leds X]\r\n");
    // The scripted service is put aside so that Dialogs() reaches the desktop's own dialogs, and
    // it is kept to be put back afterwards.
    DialogService* scripted = SetDialogService(nullptr);

    bool asked = false;
    QTimer answerQuestion;   // runs only inside a question box's own loop
    answerQuestion.setSingleShot(true);
    QObject::connect(&answerQuestion, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
        if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) chooser->reject();
    });
    QTimer choose;
    choose.setSingleShot(true);
    // SaveFile blocks in the chooser's modal loop, so this timer fires while the chooser is open.
    QObject::connect(&choose, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        // This timer is started before accepting, so that if a replace question opens its own
        // modal loop, the timer fires inside it and marks `asked`. It also rejects a chooser that
        // is still open, so the test cannot hang.
        answerQuestion.start(200);
        // A direct connection runs accept at once, inside this timer slot.
        QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);   // the dialog's "Save"
    });
    choose.start(100);
    const std::optional<std::string> chosen =
        Dialogs().SaveFile(nullptr, {"Save as ...", "GrandPrix2 cockpit (*.kvz)|*.kvz", "kvz", dir.Path("old.kvz")});
    // The scripted service is back in place before any assertion runs.
    SetDialogService(scripted);

    EXPECT_FALSE(asked);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen).filename(), "old.kvz");
}

// The open dialog of the desktop itself: a name typed without extension
// gets the default one.
TEST(OpenFileDialogTest, ANameTypedWithoutExtensionGetsTheDefaultOne)
{
    EnsureApplication();
    TestDirectory dir;
    TestDirectory::WriteFile(dir.Path("layout.kvz"), "[Leds X]\r\n");
    DialogService* scripted = SetDialogService(nullptr);

    QTimer dismiss;   // a "file not found" box, should the name stay as typed
    dismiss.setSingleShot(true);
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    QTimer type;
    type.setSingleShot(true);
    QObject::connect(&type, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        // The name is typed into the dialog's own name field, which is found by its object name.
        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        QTest::keyClicks(name, "layout");
        dismiss.start(200);
        // If the chooser did not take the typed name and is still open, it is rejected. `chosen`
        // is then empty and the assertion below fails instead of the test hanging.
        QMetaObject::invokeMethod(chooser, "accept", Qt::DirectConnection);
        if (chooser->isVisible()) chooser->reject();
    });
    type.start(100);
    const std::optional<std::string> chosen = Dialogs().OpenFile(
        nullptr, {"Open Velmora saved file", "Velmoras editor saved file (*.kvz)|*.kvz", "kvz", dir.Root() + "/"});
    SetDialogService(scripted);

    ASSERT_TRUE(chosen.has_value());
    // The typed "layout" gets the default extension "kvz" added, so it names the existing file.
    EXPECT_EQ(std::filesystem::path(*chosen).filename(), "layout.kvz");
}
