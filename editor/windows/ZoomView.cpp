#include "windows/ZoomView.h"

#include "model/Zoom.h"
#include "ui/TStatusBar.h"
#include "windows/Tmain.h"

namespace Marlinde {

int CurrentZoomPercent()
{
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

} // namespace Marlinde
