#pragma once
// What the project commands of the main window do between the project file
// and the windows: the three item tables, the editor's markers, the tool
// buttons and the author dialog kvzinfo.
//
// Texts: the project file holds bytes, the windows hold Qt texts, and every
// std::string of the windows is UTF-8. The save writes those UTF-8 bytes
// as they are. The load takes a value as UTF-8 when it is valid UTF-8 and
// otherwise as Latin-1, the single-byte text of older files, so that no
// character of such a file is lost; a character cut off at the end of a
// long value (the reader keeps the first 2047 bytes of a value) is
// dropped when the rest reads as UTF-8 text.
#include "model/KvzFile.h"

#include <string>
#include <string_view>

namespace Marlinde {

// A value of a project file as the windows' UTF-8 text (see above).
std::string ProjectFileText(std::string_view bytes);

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
