// export-driver GAMEDIR: "Export to GP2" with every kind ticked, from tables
// that hold 7 in every cell, into GAMEDIR/gp2.exe, for the tests that kill
// the export on its way. Ends with 0 once the success message was shown,
// otherwise with 1 and what went wrong on the error stream.
#include "GameLinkSupport.h"
#include "GuiTest.h"

#include "model/ItemCatalogue.h"
#include "ui/ClickBinding.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "windows/Forms.h"
#include "windows/Tconfig.h"
#include "windows/Tfexport.h"

#include <QCheckBox>

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export-driver GAMEDIR\n");
        return 2;
    }
    EnsureApplication();
    bool sound = true;
    ScriptedDialogs dialogs([&](const std::string& problem) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        sound = false;
    });
    try {
        using namespace Marlinde;
        CreateForms();
        config->dir->SetText(argv[1]);
        for (ItemStyle style : {ItemStyle::Led, ItemStyle::Modeler, ItemStyle::Lcd}) FillTable(style, "7");
        for (QCheckBox* box : {fexport->modeler, fexport->positions, fexport->lcd}) box->setChecked(true);
        dialogs.ExpectMessage("Values exported to GP2.EXE succefull");
        ClickFromCode(fexport->Button1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return sound && dialogs.Pending() == 0 ? 0 : 1;
}
