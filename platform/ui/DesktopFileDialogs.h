#pragma once
// How the desktop's own file and folder dialogs are set up from what the
// programs ask for. Each entry of a filter shows its description exactly as
// written, the patterns it filters by staying out of sight; the folder
// browser starts at the user's desktop.
#include "ui/DialogService.h"

#include <QString>

class QFileDialog;

// The filter ("description|patterns|...", patterns joined by ";") and the
// default extension of a dialog made with the request's title and last
// file. The dialog is the toolkit's own, never the desktop's native one,
// which would cut each description at its first bracket.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Where the folder browser starts: the user's desktop folder, or the home
// folder when there is no desktop folder.
QString DesktopFolder();
