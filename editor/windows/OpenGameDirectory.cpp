/*
 * Opens a game directory. When asked, it converts the cockpit picture and falls back to an earlier
 * bitmap if that fails. It sets the editor caption only on success, then starts the import by
 * clicking the main window's tool button from code. A picture failure is held as an exception_ptr
 * instead of being raised, so the import still runs; TellPictureFailure rethrows it later, only to
 * show it.
 */
#include "windows/OpenGameDirectory.h"

#include "core/Exceptions.h"
#include "core/FilePaths.h"
#include "model/GameDirectory.h"
#include "pictureconv/PictureHandOver.h"
#include "ui/ClickBinding.h"
#include "ui/Guard.h"
#include "ui/TImage.h"
#include "windows/CockpitPicture.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

#include <QToolButton>

namespace Marlinde {

namespace {

// The bitmap of an earlier conversion, where there is one that loads.
void ShowEarlierBitmap()
{
    const std::string bitmap = ResolvePath(PictureHandOver::kBitmapFile);
    if (!FileExists(bitmap)) return;
    try {
        editor->Image1->LoadFromFile(bitmap);
    } catch (const Exception&) {
        // Nothing to show: the editor keeps what it shows.
    }
}

} // namespace

std::exception_ptr OpenGameDirectory(const std::string& directory, PictureStep picture)
{
    const std::string pcx = CockpitPicturePath(directory);
    std::exception_ptr pictureFailure;
    if (picture == PictureStep::Convert) {
        try {
            ConvertCockpitPicture(pcx);
        } catch (const Exception&) {
            // current_exception keeps the converter's own exception object, so the later display
            // shows its message.
            pictureFailure = std::current_exception();
            ShowEarlierBitmap();
        }
    }
    if (!pictureFailure) editor->SetCaption("Editor [" + pcx + "]");
    // This click runs whether or not the picture failed. An exception from the import leaves the
    // function here, and pictureFailure is then not returned.
    ClickFromCode(main->ToolButton16);
    return pictureFailure;
}

void TellPictureFailure(const std::exception_ptr& failure)
{
    if (!failure) return;
    try {
        // Rethrowing is how the stored object is reached, so that the std::exception handler can
        // pass it to ShowException.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

} // namespace Marlinde
