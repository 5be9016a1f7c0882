/*
 * Converts values between picture coordinates and editor-view coordinates. The zoom percentage is
 * read again from the main window's ZoomPercent status panel on every call, so each conversion
 * follows whatever the panel shows at that moment. It also checks whether doubling the editor view
 * would still fit widget limits.
 */
#include "windows/ZoomView.h"

#include "model/Zoom.h"
#include "ui/TImage.h"
#include "ui/TShape.h"
#include "ui/TStatusBar.h"
#include "ui/WidgetLimits.h"
#include "windows/MarkerGroups.h"
#include "windows/Teditor.h"
#include "windows/Tmain.h"

namespace Marlinde {

int CurrentZoomPercent()
{
    // Before the main window exists, the starting zoom is used, so conversions still work while
    // the windows are being built.
    if (!main) return kZoomStartPercent;
    return ZoomPercentOf(main->ZoomPercent->Text());
}

long long ToEditorView(long long pictureValue)
{
    return PictureToView(pictureValue, CurrentZoomPercent());
}

long long ToPicture(long long editorValue)
{
    return ViewToPicture(editorValue, CurrentZoomPercent());
}

bool EditorViewCanBeDoubled()
{
    // editor is dereferenced without a check, so the editor window must exist before this is
    // called.
    const TImage* picture = editor->Image1;
    // The picture is checked first, then every marker; the first doubled value that falls out of
    // range ends the check with false.
    if (!FitsWidgetSize(Doubled(picture->width())) || !FitsWidgetSize(Doubled(picture->height()))) return false;
    for (const TShape* marker : ItemMarkers()) {
        if (!FitsWidgetPosition(Doubled(marker->Left())) || !FitsWidgetPosition(Doubled(marker->Top())) ||
            !FitsWidgetSize(Doubled(marker->Width())) || !FitsWidgetSize(Doubled(marker->Height())))
            return false;
    }
    return true;
}

} // namespace Marlinde
