#pragma once
// An icon of the desktop's icon theme, or, where the theme has none, one of
// the style's standard icons. The standard icon is made only when the icon
// is first drawn or measured, so a list of pictures costs nothing until it
// is shown.
#include <QIcon>
#include <QStyle>

QIcon ThemeOrStandardIcon(const char* themeName, QStyle::StandardPixmap fallback);
