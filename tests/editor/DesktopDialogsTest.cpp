// The desktop's own file and folder dialogs as the user sees them: the file
// type box shows each filter's description as written and lists only the
// files its patterns match; the folder browser opens at the desktop.
#include "GuiTest.h"

#include "ui/DesktopFileDialogs.h"
#include "ui/DialogService.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Every test needs a QApplication before any dialog widget is built.
class DesktopDialogsTest : public DirectoryTest {
protected:
    DesktopDialogsTest() { EnsureApplication(); }

    // Reads the entries of the non-native dialog's file type combo box by its object name; an
    // empty list means no such box was found.
    static Names FileTypes(const QFileDialog& dialog)
    {
        // The combo box is looked up by the object name the toolkit's own dialog gives it.
        const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        Names shown;
        if (types)
            for (int i = 0; i < types->count(); ++i) shown.push_back(types->itemText(i).toStdString());
        return shown;
    }

    // The files that the dialog lists in its folder, and can be chosen.
    static std::set<std::string> Listed(const QFileDialog& dialog)
    {
        std::set<std::string> names;
        const auto* list = dialog.findChild<QListView*>("listView");
        // No list view means nothing is counted as listed; the caller's comparison then fails.
        if (!list) return names;
        const QAbstractItemModel* model = list->model();
        const QModelIndex folder = list->rootIndex();
        // Only the rows directly under the folder the view shows are read, not the whole
        // file-system model.
        for (int row = 0; row < model->rowCount(folder); ++row) {
            const QModelIndex item = model->index(row, 0, folder);
            if (model->flags(item) & Qt::ItemIsEnabled) names.insert(item.data().toString().toStdString());
        }
        return names;
    }

    // Shows an open dialog on `folder` set up from `request` and waits until
    // it lists `expected` (or a few seconds have passed).
    static std::set<std::string> ListedWith(const FileDialogRequest& request, const std::string& folder,
                                            const std::set<std::string>& expected, Names* types,
                                            const std::string& shot)
    {
        QFileDialog dialog(nullptr, QString::fromStdString(request.title), QString::fromStdString(folder));
        // The filter, default extension and folder come from the request through the same setup
        // the program's dialogs use, and the mode allows only existing files.
        SetUpFileDialog(dialog, request);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.show();
        // The file-system model fills in the background; the wait's result is ignored because the
        // caller compares the final listing itself.
        static_cast<void>(QTest::qWaitFor([&] { return Listed(dialog) == expected; }, 3000));
        QTest::qWait(50);   // nothing more comes in
        *types = FileTypes(dialog);
        // The screenshot takes the folder's name, so each case leaves its own picture.
        SaveScreenshot(shot);
        return Listed(dialog);
    }
};

} // namespace

TEST_F(DesktopDialogsTest, FileTypesShowTheFilterTextsAsTheyStandAndFilterByTheirPatterns)
{
    struct Case {
        const char* filter;
        Names types;
        Names files;
        std::set<std::string> listed;
    };
    const Case cases[] = {
        {"PCX picture (*.pcx)|*.pcx", {"PCX picture (*.pcx)"},
         {"cpithi.pcx", "COCKPIT.PCX", "tmp.bmp", "pcx"}, {"cpithi.pcx", "COCKPIT.PCX"}},
        {"Velmoras editor saved file (*.kvz)|*.kvz", {"Velmoras editor saved file (*.kvz)"},
         {"layout.kvz", "layout.vxq", "Ormlux.ini"}, {"layout.kvz"}},
        {"GP2.EXE (gp2.exe)|gp2.exe", {"GP2.EXE (gp2.exe)"},
         {"GP2.EXE", "gp2.exe.bak", "import.exe", "mygp2.exe"}, {"GP2.EXE"}},
        {"Plandra saved file (*.vxq)|*.vxq", {"Plandra saved file (*.vxq)"},
         {"layout.vxq", "layout.kvz"}, {"layout.vxq"}},
        {"GrandPrix2 cockpit (*.kvz)|*.kvz", {"GrandPrix2 cockpit (*.kvz)"},
         {"out.kvz", "out.ini"}, {"out.kvz"}},
        // Several entries and several patterns in one: only the first
        // entry's patterns filter at first.
        {"Cockpits|*.kvz;*.vxq|All files|*", {"Cockpits", "All files"},
         {"a.kvz", "b.VXQ", "c.txt"}, {"a.kvz", "b.VXQ"}},
    };
    // Numbers the cases so each gets its own folder, with no files left over from an earlier case.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::string name = "file-types-" + std::to_string(n++);
        const std::string folder = dir.Path(name);
        // Each file gets content "x"; only its name matters for the filter.
        for (const std::string& file : c.files) TestDirectory::WriteFile(folder + "/" + file, "x");
        Names types;
        // The request carries the filter with "kvz" as the default extension and an empty starting
        // path; the dialog itself is opened on the case's folder.
        EXPECT_EQ(ListedWith({"Open", c.filter, "kvz", ""}, folder, c.listed, &types, name), c.listed);
        EXPECT_EQ(types, c.types);
    }
}

namespace {

// Runs `look` on the file dialog once it is up, then cancels it.
void WhenFileDialogIsUp(std::function<void(QFileDialog&)> look)
{
    // The dialog is always closed after looking, so the open or save call returns, as a cancel.
    WhenModal([look = std::move(look)](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        EXPECT_NE(dialog, nullptr) << "no file dialog came up";
        if (dialog) look(*dialog);
        modal->close();
    });
}

// While in scope no scripted dialog service is set, so the program's calls open the desktop's own
// dialogs; the scripted service is put back at the end.
class NoDialogScript {
public:
    NoDialogScript() : scripted_(SetDialogService(nullptr)) {}
    ~NoDialogScript() { SetDialogService(scripted_); }

private:
    DialogService* scripted_;
};

} // namespace

TEST_F(DesktopDialogsTest, OpenAndSaveDialogsOfTheProgramsShowTheirFilterTexts)
{
    TestDirectory::WriteFile(dir.Path("pictures/cpithi.pcx"), "x");
    TestDirectory::WriteFile(dir.Path("pictures/tmp.bmp"), "x");
    TestDirectory::WriteFile(dir.Path("pictures/old.kvz"), "x");
    NoDialogScript desktop;
    Names types;
    std::set<std::string> listed;
    std::string shot = "open-dialog";
    // Captures shot by reference, so changing it before the second dialog names that screenshot
    // "save-dialog".
    const auto look = [&](QFileDialog& dialog) {
        static_cast<void>(QTest::qWaitFor([&] { return !Listed(dialog).empty(); }, 3000));
        QTest::qWait(50);   // nothing more comes in
        types = FileTypes(dialog);
        listed = Listed(dialog);
        SaveScreenshot(shot);
    };

    WhenFileDialogIsUp(look);
    // Cancelled by the helper, so no file is returned; the listing shows that only the .pcx file
    // passes the filter.
    EXPECT_FALSE(Dialogs().OpenFile(nullptr, {"Open PCX cockpit", "PCX picture (*.pcx)|*.pcx", "kvz",
                                              dir.Path("pictures") + "/"}));
    EXPECT_EQ(types, (Names{"PCX picture (*.pcx)"}));
    EXPECT_EQ(listed, (std::set<std::string>{"cpithi.pcx"}));

    shot = "save-dialog";
    WhenFileDialogIsUp(look);
    // The save dialog on the same folder must list only the .kvz file.
    EXPECT_FALSE(Dialogs().SaveFile(nullptr, {"Save as ...", "GrandPrix2 cockpit (*.kvz)|*.kvz", "kvz",
                                              dir.Path("pictures") + "/"}));
    EXPECT_EQ(types, (Names{"GrandPrix2 cockpit (*.kvz)"}));
    EXPECT_EQ(listed, (std::set<std::string>{"old.kvz"}));
}

TEST_F(DesktopDialogsTest, DesktopFolderIsTheUsersDesktopOrElseTheHomeFolder)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.Home());
    // With no Desktop folder, the home folder itself is used.
    EXPECT_EQ(DesktopFolder().toStdString(), dir.Home());

    fs::create_directories(dir.Home() + "/Desktop");
    EXPECT_EQ(DesktopFolder().toStdString(), dir.Home() + "/Desktop");

    // A desktop named in the user's folder settings.
    fs::create_directories(dir.Home() + "/Bureau");
    // An XDG_DESKTOP_DIR entry naming another folder takes precedence over an existing Desktop
    // folder.
    TestDirectory::WriteFile(dir.Home() + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    EXPECT_EQ(DesktopFolder().toStdString(), dir.Home() + "/Bureau");
}

TEST_F(DesktopDialogsTest, FolderBrowserOpensAtTheDesktopWhereverTheLastFileDialogWas)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.Home() + "/Desktop");
    TestDirectory::WriteFile(dir.Path("projects/layout.kvz"), "[Leds X]\r\n");
    NoDialogScript desktop;

    // A file chosen elsewhere first, which the toolkit remembers.
    WhenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept", Qt::DirectConnection); });
    ASSERT_TRUE(Dialogs().OpenFile(nullptr, {"Open Velmora saved file", "Velmoras editor saved file (*.kvz)|*.kvz",
                                             "kvz", dir.Path("projects/layout.kvz")}));

    std::string start;
    WhenFileDialogIsUp([&](QFileDialog& browser) { start = browser.directory().absolutePath().toStdString(); });
    // Cancelled, so BrowseFolder returns nothing; only the folder it opened at is checked.
    EXPECT_FALSE(Dialogs().BrowseFolder(nullptr, "Select GP2 directory"));
    EXPECT_EQ(start, dir.Home() + "/Desktop");
}
