// Rectangles in pixels.
#pragma once

#include <windows.h>

#include "toolkit/Twips.h"

inline int Width(const RECT& rect) {
    return rect.right - rect.left;
}

inline int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// Place and size are rounded separately, so controls of one twip size get one pixel size wherever
// they stand.
inline RECT ToPixels(const TwipRect& place) {
    const int left = ToPixels(place.left);
    const int top = ToPixels(place.top);
    return {left, top, left + ToPixels(place.width), top + ToPixels(place.height)};
}
