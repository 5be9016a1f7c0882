/*
 * Drives the converter window through Qt's simulated input: its layout and captions, its tab
 * order, the three browse dialogs, and conversion by button and by Enter. SetUp gives each test a
 * new form that is shown and activated, a synthetic game directory and a layout file. Dialog
 * answers are queued with Expect calls before the click that shows a dialog, and messages from the
 * scripted dialogs become non-fatal test failures. Results are checked from the written project
 * file and the dialog history.
 */
#include "TForm1.h"

#include "ConverterTestData.h"
#include "support/TestDirectory.h"
#include "ui/ApplicationTitle.h"
#include "ui/Guard.h"
#include "support/ScriptedDialogs.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <memory>

namespace {

using namespace converter_test;

// One application object for the whole test program, created on first use
// and left to the end of the process (destroying it among the static
// objects of the exit would outlive parts of Qt it needs).
QApplication& Application()
{
    // QApplication keeps references to argc and argv, so they must be static and live as long as
    // the application.
    static int argc = 1;
    static char name[] = "Quornel";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Form1Test : public DirectoryTest {
protected:
    void SetUp() override
    {
        // The application must exist before any widget is created.
        Application();
        form = std::make_unique<Quornel::TForm1>();
        form->show();
        // Showing and activating the form lets keyboard focus, Tab and Return reach its controls.
        QApplication::setActiveWindow(form.get());
        gp2 = fixtures::MakeGameDirectory(dir.Path("GP2"), 0, 3);
        // The layout holds SampleLeds, so the first LED of a converted project reads "300" and
        // "65535".
        TestDirectory::WriteFile(vxq, VxqBytes(SampleLeds()));
    }

    void Type(TEdit* edit, const std::string& text)
    {
        // keyClicks types into the widget it is given; focusing it first makes the form treat it
        // as the field being edited.
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromStdString(text));
    }

    ScriptedDialogs dialogs{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::unique_ptr<Quornel::TForm1> form;
    std::string gp2;
    // Initialized in declaration order, after dialogs, from the base fixture's directory.
    std::string vxq = dir.Path("layout.vxq");
    std::string kvz = dir.Path("out.kvz");
};

} // namespace

TEST_F(Form1Test, WindowShowsItsControlsAsDesigned)
{
    EXPECT_EQ(form->windowTitle().toStdString(), "Velmoras editor - VXQ->KVZ converter");
    EXPECT_EQ(form->size(), QSize(444, 261));
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->GroupBox4->title(), "GP2 directory");
    EXPECT_EQ(form->GroupBox1->title(), "VXQ file");
    EXPECT_EQ(form->GroupBox2->title(), "KVZ destination file");
    EXPECT_EQ(form->Button5->text(), "Browse");
    EXPECT_EQ(form->Button1->text(), "Browse");
    EXPECT_EQ(form->Button2->text(), "Save as...");
    EXPECT_EQ(form->Button3->text(), "Convert");
    EXPECT_EQ(form->Button4->text(), "Quit");
    EXPECT_EQ(form->GroupBox4->geometry(), QRect(8, 40, 425, 57));
    EXPECT_EQ(form->Button3->geometry(), QRect(8, 232, 75, 25));
    EXPECT_TRUE(form->Label2->font().bold());
    for (TEdit* e : {form->Edit1, form->Edit2, form->Edit3}) EXPECT_EQ(e->Text(), "");
}

TEST_F(Form1Test, TabOrderReachesTheGameFieldLast)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // After Button5, Tab wraps back to Edit1, which the check after the loop confirms.
    const QWidget* expected[] = {form->Edit1, form->Button1, form->Edit2, form->Button2,
                                 form->Button3, form->Button4, form->Edit3, form->Button5};
    form->Edit1->setFocus();
    for (const QWidget* w : expected) {
        EXPECT_EQ(QApplication::focusWidget(), w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
}

TEST_F(Form1Test, BrowseButtonsFillTheirFieldsAndCancelChangesNothing)
{
    // Six answers consumed in order: three choices for the three browse buttons, then three
    // cancels (nullopt).
    dialogs.ExpectOpenFile(gp2).ExpectOpenFile(vxq).ExpectSaveFile(dir.Path("new")).ExpectOpenFile(std::nullopt)
        .ExpectOpenFile(std::nullopt).ExpectSaveFile(std::nullopt);
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->Text(), gp2);
    EXPECT_EQ(form->Edit1->Text(), vxq);
    // The save answer "new" comes back with the ".kvz" extension added.
    EXPECT_EQ(form->Edit2->Text(), dir.Path("new.kvz"));
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->Text(), gp2);
    EXPECT_EQ(form->Edit1->Text(), vxq);
    EXPECT_EQ(form->Edit2->Text(), dir.Path("new.kvz"));

    const auto& shown = dialogs.History();
    ASSERT_EQ(shown.size(), 6u);
    // Only the first four requests are compared: an open dialog starts from the last opened file
    // chosen (the second from gp2, the fourth from vxq), and the save dialog starts empty.
    const FileDialogRequest expected[] = {
        {"Selected GP2.EXE file", "GP2.EXE (gp2.exe)|gp2.exe", "vxq", ""},
        {"Selected VXQ file to convert", "Plandra saved file (*.vxq)|*.vxq", "vxq", gp2},
        {"Save as ...", "GrandPrix2 cockpit (*.kvz)|*.kvz", "kvz", ""},
        {"Selected GP2.EXE file", "GP2.EXE (gp2.exe)|gp2.exe", "vxq", vxq},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].request.title, expected[i].title);
        EXPECT_EQ(shown[i].request.filter, expected[i].filter);
        EXPECT_EQ(shown[i].request.defaultExt, expected[i].defaultExt);
        EXPECT_EQ(shown[i].request.fileName, expected[i].fileName);
    }
}

TEST_F(Form1Test, ConvertTellsTheResult)
{
    Type(form->Edit3, gp2);
    Type(form->Edit1, vxq);
    Type(form->Edit2, kvz);
    dialogs.ExpectMessage("File converted");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // The first sample LED, {300, 65535}, comes through unchanged as text.
    EXPECT_EQ(ReadKvzFile(kvz).leds[0], (std::array<std::string, 2>{"300", "65535"}));
    ASSERT_EQ(dialogs.History().size(), 1u);
    // The result message is captioned with the application title.
    EXPECT_EQ(dialogs.History()[0].caption, ApplicationTitle());

    // A wrong gp2.exe: the one message, and the project stays as it was.
    const std::string before = TestDirectory::ReadFile(kvz);
    // A path inside the game directory that does not exist.
    form->Edit3->SetText(dir.Path("GP2/missing.exe"));
    dialogs.ExpectMessage("Error during convertion");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // The file is compared byte for byte, so even a rewrite with equal content would pass, but a
    // partial write would not.
    EXPECT_EQ(TestDirectory::ReadFile(kvz), before);

    // Ready for the next attempt.
    form->Edit3->SetText(gp2);
    dialogs.ExpectMessage("File converted");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
}

TEST_F(Form1Test, EnterInAFieldConverts)
{
    form->Edit3->SetText(gp2);
    form->Edit1->SetText(vxq);
    Type(form->Edit2, "Typed.kvz");
    dialogs.ExpectMessage("File converted");
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    // A bare file name is written relative to dir.WinDir().
    EXPECT_TRUE(std::filesystem::exists(dir.WinDir() + "/Typed.kvz"));
}

TEST_F(Form1Test, EmptyFieldsGiveTheErrorMessageAndWriteNothing)
{
    // All three fields are empty on the first click; on the second only the destination is set.
    dialogs.ExpectMessage("Error during convertion");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    form->Edit2->SetText(kvz);
    dialogs.ExpectMessage("Error during convertion");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(kvz));
}

TEST_F(Form1Test, QuitClosesTheWindow)
{
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    // Quit hides the window rather than leaving it up.
    EXPECT_FALSE(form->isVisible());
}
