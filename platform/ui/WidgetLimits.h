#pragma once
// The range of positions and sizes that a control can hold. A position or
// size that comes from a text (a table value, a file) is clamped into it
// before it reaches a widget; the text itself is left as it is. A change
// that must be undone exactly, such as a zoom, checks that its values fit
// instead, and is not made when they do not.
#include <algorithm>

inline constexpr long long kWidgetCoordinateLimit = 32767;

inline int ClampWidgetPosition(long long value)
{
    return static_cast<int>(std::clamp(value, -kWidgetCoordinateLimit, kWidgetCoordinateLimit));
}

inline int ClampWidgetSize(long long value)
{
    return static_cast<int>(std::clamp(value, 0LL, kWidgetCoordinateLimit));
}

inline bool FitsWidgetPosition(long long value)
{
    return value >= -kWidgetCoordinateLimit && value <= kWidgetCoordinateLimit;
}

inline bool FitsWidgetSize(long long value)
{
    return value >= 0 && value <= kWidgetCoordinateLimit;
}
