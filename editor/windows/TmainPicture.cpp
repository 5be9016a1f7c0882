// The main window's picture commands: "Open PCX cockpit picture" (tool
// button and menu item "Open ...") and "Current SVGA PCX cockpit". While no
// item data is loaded (the export command is disabled), each then offers
// to import the items from the game.
#include "model/GameDirectory.h"
#include "windows/CockpitPicture.h"
#include "windows/Tconfig.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include "ui/ClickBinding.h"
#include "ui/DialogService.h"
#include "ui/TEdit.h"

#include <QToolButton>

namespace Marlinde {

namespace {

// Yes runs the import, No the project reader.
void AskImportQuestion(Tmain* window)
{
    if (window->ToolButton17->isEnabled()) return;
    if (AskYesNo(window, "Do you really want to import from GP2 data values ?", "WARNING"))
        ClickFromCode(window->ToolButton16);
    else
        ClickFromCode(window->ToolButton22);
}

} // namespace

void Tmain::ToolButton1Click(QObject*)
{
    OpenDialog1.Title = "Open PCX cockpit";
    OpenDialog1.Filter = "PCX picture (*.pcx)|*.pcx";
    if (!OpenDialog1.Execute()) return;
    const std::string picture = OpenDialog1.FileName;
    ConvertCockpitPicture(picture);
    editor->SetCaption("Editor : " + picture);
    AskImportQuestion(this);
}

void Tmain::CurrentSVGAPCXcockpit1Click(QObject*)
{
    ConvertCockpitPicture(CockpitPicturePath(config->dir->Text()));
    AskImportQuestion(this);
}

} // namespace Marlinde
