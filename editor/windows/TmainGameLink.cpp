// The main window's commands that reach the game: the start-up sequence of
// its show handler, "Import from GP2" and "Export to GP2".
#include "windows/TmainGameLink.h"

#include "core/Exceptions.h"
#include "model/SettingsFile.h"
#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/Guard.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TStatusBar.h"
#include "windows/ItemTables.h"
#include "windows/OpenGameDirectory.h"
#include "windows/Tconfig.h"
#include "windows/Tfexport.h"
#include "windows/Timport.h"
#include "windows/Tmain.h"

#include <QToolButton>

#include <string>

namespace Marlinde {

namespace {

bool startupOnShow = false;

bool NoItemDataLoaded()
{
    for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd})
        if (ItemTable(style).RowCount() > 0) return false;
    return true;
}

} // namespace

void RunStartupSequenceOnShow(bool on)
{
    startupOnShow = on;
}

void Tmain::FormShow(QObject*)
{
    if (!startupOnShow) return;

    config->dir->SetText(StoredGp2Directory());

    const auto askForDirectory = [] {
        ShowMessage("Wrong GP2 directory, please configure");
        config->ShowModal();
    };
    // The directory is the edit's text at the moment it is used; nothing
    // changes the edit while the game opens.
    try {
        const std::string directory = config->dir->Text();
        const std::exception_ptr pictureFailure =
            OpenGameDirectory(directory, directory != kNoGp2Directory ? PictureStep::Convert : PictureStep::Skip);
        PathPanel->SetText(config->dir->Text());
        // The game is there: what kept its picture from being shown is
        // worth telling now.
        TellPictureFailure(pictureFailure);
    } catch (const EIniFileException& e) {
        // The settings or an exchange file in the Windows directory cannot
        // be written: no directory would help, so that is what is said.
        ShowException(e);
    } catch (const Exception&) {
        // What a wrong directory brings: no gp2.exe to open or one that does
        // not hold the tables, a value that is no number. Any other failure
        // is no answer to the directory and goes on to the exception
        // display.
        askForDirectory();
    }

    if (config->dir->Text() == kNoGp2Directory) {
        config->ShowModal();
        if (NoItemDataLoaded())
            for (QToolButton* button : DataCommandButtons()) button->setEnabled(false);
    }
}

void Tmain::ToolButton16Click(QObject*)
{
    ClickFromCode(import->Button1);
}

void Tmain::ToolButton17Click(QObject*)
{
    fexport->ShowModal();
}

} // namespace Marlinde
