// Twips, the unit of every layout and of the saved position: 1440 to the inch.
#pragma once

#include <cmath>

// The program declares itself unaware of DPI, so its pixels are always 96 to the inch and Windows
// scales each window as a whole. That keeps controls and artwork together at every density.
inline constexpr int TwipsPerPixel = 15;

struct TwipPoint {
    float x, y;
};

struct TwipRect {
    float left, top, width, height;
};

// To the nearest pixel; halves go to the even one.
inline int ToPixels(float twips) {
    return static_cast<int>(std::lrint(twips / TwipsPerPixel));
}

inline float ToTwips(int pixels) {
    return static_cast<float>(pixels) * TwipsPerPixel;
}
