/*
 * Builds the configuration window and handles its three buttons. Browse puts a chosen folder into
 * the edit. OK checks the typed directory and stores it with the detected game version word. It
 * opens the game if no item data is loaded yet, shows the directory in the main window's path
 * panel and closes. Cancel only closes.
 */
#include "windows/Tconfig.h"

#include "core/Exceptions.h"
#include "model/GameDirectory.h"
#include "model/GameVersion.h"
#include "model/ItemCatalogue.h"
#include "model/ProgramTexts.h"
#include "model/SettingsFile.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TStatusBar.h"
#include "windows/ItemTables.h"
#include "windows/OpenGameDirectory.h"
#include "windows/Tmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace Marlinde {

// Nothing in this file assigns it; it starts as null.
Tconfig* config = nullptr;

Tconfig::Tconfig() : TForm("Configuration", 252, 109, Kind::ToolWindow)
{
    setObjectName("config");

    GroupBox1 = new QGroupBox("GP2 directory [ required ]", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 2, 237, 50);

    dir = new TEdit(GroupBox1);
    dir->setObjectName("dir");
    dir->setGeometry(8, 20, 193, 22);
    // This default text stays in the edit until something else writes it.
    dir->SetText("c:\\GP2\\");

    SpeedButton1 = new QToolButton(GroupBox1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SpeedButton1->setGeometry(205, 20, 23, 22);

    Button2 = new TButton("OK", this, 88, 58, 75, 25);
    Button2->setObjectName("Button2");
    Button2->SetDefault(true);
    Button5 = new TButton("Cancel", this, 170, 58, 75, 25);
    Button5->setObjectName("Button5");

    Label1 = new QLabel(QString(kProgramNameAndVersion) + " - " + kProgramAuthor, this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 88, 237, 17);

    OnClick(SpeedButton1, [this] { SpeedButton1Click(SpeedButton1); });
    OnClick(Button2, [this] { Button2Click(Button2); });
    OnClick(Button5, [this] { Button5Click(Button5); });
}

void Tconfig::SpeedButton1Click(QObject*)
{
    // Without a folder, or with an empty one, the edit keeps its text.
    const std::optional<std::string> folder = Dialogs().BrowseFolder(this, "Select GP2 directory");
    // Every user appends file names without a separator, so the directory
    // ends with one; a folder that already ends with one gets a second.
    if (folder && !folder->empty()) dir->SetText(*folder + "\\");
}

void Tconfig::Button2Click(QObject*)
{
    const std::string directory = dir->Text();
    // An empty edit makes OK do nothing: the window stays open and nothing is stored.
    if (directory.empty()) return;
    // This check comes before anything is stored, so a rejected directory leaves the settings as
    // they were and the window open.
    if (directory.find_first_of("\r\n") != std::string::npos)
        throw Exception("The GP2 directory holds a line break, which the settings file " +
                        std::string(kSettingsFile) + " cannot hold; please type it on one line.");

    // The directory is stored before the version is detected, so if detection raises, the new
    // directory is stored but the version word is not.
    StoreGp2Directory(directory);
    const std::string word = GameVersionWord(DetectGameVersion(GameProgramPath(directory)));

    // Until the first import or project load, OK also shows the game; a
    // picture that could not be shown is told once the items are in.
    std::exception_ptr pictureFailure;
    // An empty modeler table stands for "nothing imported or loaded yet". In that case OK also
    // opens the game, and a failing import raises from here, before the version word is stored and
    // before the window closes.
    if (ItemTable(ItemStyle::Modeler).RowCount() == 0) pictureFailure = OpenGameDirectory(directory, PictureStep::Convert);

    StoreGameVersionWord(word);
    main->PathPanel->SetText(directory);
    // The held picture failure is shown only now, after the version word and the path panel are
    // set.
    TellPictureFailure(pictureFailure);
    Close();
}

void Tconfig::Button5Click(QObject*)
{
    Close();
}

} // namespace Marlinde
