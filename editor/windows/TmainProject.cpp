// The main window's project commands: "Open QVK saved file" (tool button
// and menu item "Load KVZ..."), "Save as KVZ file" ("Save as KVZ..."), the
// author dialog ("KVZ file info") and the navigator ("Edit selected item",
// "Navigator").
//
// The load reads the whole file first and changes nothing in the program
// when it refuses the file (it cannot be read, holds none of the item
// sections, or a value of a row with a marker is no integer). The save
// writes the whole file at once, keeping every line it does not own; when
// the write fails the old file stays as it was.
#include "model/KvzFile.h"
#include "windows/ProjectFileCommands.h"
#include "windows/Tkvzinfo.h"
#include "windows/Tmain.h"
#include "windows/Tnav.h"

namespace Marlinde {

namespace {

const char* const kProjectFilter = "Velmoras editor saved file (*.kvz)|*.kvz";

} // namespace

void Tmain::ToolButton22Click(QObject*)
{
    OpenDialog1.Title = "Open Velmora saved file";
    OpenDialog1.Filter = kProjectFilter;
    if (!OpenDialog1.Execute()) return;
    const KvzProject project = ReadKvzFile(OpenDialog1.FileName);
    ShowProjectInWindows(project);
    kvzinfo->ShowModal();
}

void Tmain::ToolButton2Click(QObject*)
{
    // Refused before any file is asked for while the tables are empty.
    const KvzProject project = ProjectFromWindows();
    SaveDialog1.Title = "Save settings to Velmora saved file";
    SaveDialog1.Filter = kProjectFilter;
    if (!SaveDialog1.Execute()) return;
    WriteKvzFile(SaveDialog1.FileName, project);
}

void Tmain::ToolButton9Click(QObject*)
{
    nav->Show();
}

void Tmain::ZMVinfo1Click(QObject*)
{
    kvzinfo->ShowModal();
}

} // namespace Marlinde
