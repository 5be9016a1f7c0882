#pragma once
// The About window's banner picture, 500 x 39 pixels, drawn by the program.
#include <QPixmap>

namespace Marlinde {

inline constexpr int kBannerWidth = 500;
inline constexpr int kBannerHeight = 39;

QPixmap DrawBanner();

} // namespace Marlinde
