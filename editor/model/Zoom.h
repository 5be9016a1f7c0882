#pragma once
// The zoom of the editor window. The zoom level is a percentage: 100 at
// start, doubled by each zoom in up to 1600 (and only while the doubled
// view fits a widget), halved by each zoom out down to 100. At a zoom of p
// percent every position and size on the editor window is p / 100 times its
// value on the picture, which is what the item tables hold and the game
// uses.
#include <string_view>

namespace Marlinde {

inline constexpr int kZoomStartPercent = 100;
inline constexpr int kZoomLimitPercent = 1600;

// The zoom level that a text of ZoomPercent names; a text that is no
// zoom level (no integer, below 100, above the limit) counts as 100.
int ZoomPercentOf(std::string_view text);

// Whether a zoom in is possible from this level.
bool CanZoomIn(int percent);
// Whether a zoom out is possible from this level.
bool CanZoomOut(int percent);

// A value twice as large, and half as large with the fraction dropped
// toward zero (7 gives 3, -7 gives -3).
long long Doubled(long long value);
long long Halved(long long value);

// A picture value as shown at a zoom level, and back: a value on the
// zoomed view divided by the zoom, the fraction dropped toward zero like
// Halved, so that a marker dragged at 200 percent lands where the next
// zoom out puts it. The percent is a zoom level (ZoomPercentOf).
long long PictureToView(long long pictureValue, int percent);
long long ViewToPicture(long long viewValue, int percent);

} // namespace Marlinde
