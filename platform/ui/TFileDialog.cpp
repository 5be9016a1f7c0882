/*
 * Fills a request from the public fields and asks the dialog service for a name. It appends
 * DefaultExt when the last path component of the chosen name has no point.
 */
#include "ui/TFileDialog.h"

#include "ui/DialogService.h"

bool TFileDialog::Execute()
{
    const FileDialogRequest request{Title, Filter, DefaultExt, FileName};
    const auto chosen = mode_ == Mode::Open ? Dialogs().OpenFile(owner_, request)
                                            : Dialogs().SaveFile(owner_, request);
    if (!chosen || chosen->empty()) return false;
    std::string name = *chosen;
    const auto slash = name.find_last_of("/\\");
    const auto point = name.find_last_of('.');
    // A point counts only after the last separator: "/a.b/report" with DefaultExt "txt" becomes
    // "/a.b/report.txt".
    const bool hasExtension = point != std::string::npos && (slash == std::string::npos || point > slash);
    if (!hasExtension && !DefaultExt.empty()) name += "." + DefaultExt;
    FileName = name;
    return true;
}
