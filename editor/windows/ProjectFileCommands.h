#pragma once
// What the project commands of the main window do between the project file
// and the windows: the three item tables, the editor's markers, the tool
// buttons and the author dialog kvzinfo.
// Every text is UTF-8 on both sides; the project file's own encoding is
// the reader's and the writer's business.
#include "model/KvzFile.h"

namespace Marlinde {

// The three tables and the four author fields. Raises Exception "There is
// nothing to save: ..." when a table is not filled (before any import or
// load), so that nothing half is ever written.
KvzProject ProjectFromWindows();

// Puts a project that has been read whole into the windows: refills the
// tables (values as read, then the captions), places the modeler and then
// the LED and gauge markers, enables ToolButton22 and the data command
// buttons, and fills the author fields. Touches nothing else: not the
// picture, the zoom, the view buttons, the navigator or the status bar.
void ShowProjectInWindows(const KvzProject& project);

} // namespace Marlinde
