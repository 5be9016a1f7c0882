/*
 * Keeps zoom levels between 100 and 1600 percent by doubling and halving them. Converts positions
 * between picture and view by multiplying or dividing by percent / 100.
 */
#include "model/Zoom.h"

#include "core/StrUtils.h"

namespace Marlinde {

int ZoomPercentOf(std::string_view text)
{
    const std::optional<int> percent = TryStrToInt(text);
    if (!percent || *percent < kZoomStartPercent || *percent > kZoomLimitPercent) return kZoomStartPercent;
    return *percent;
}

bool CanZoomIn(int percent)
{
    return Doubled(percent) <= kZoomLimitPercent;
}

bool CanZoomOut(int percent)
{
    return percent > kZoomStartPercent;
}

long long Doubled(long long value)
{
    return 2 * value;
}

long long Halved(long long value)
{
    return value / 2;
}

long long PictureToView(long long pictureValue, int percent)
{
    return pictureValue * percent / kZoomStartPercent;
}

long long ViewToPicture(long long viewValue, int percent)
{
    // Integer division truncates: a view value of 301 at 200 percent gives 150.
    return viewValue * kZoomStartPercent / percent;
}

} // namespace Marlinde
