// The three hands, and where each one ends at a given time.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "toolkit/LocalTime.h"
#include "toolkit/Twips.h"

struct Hand {
    double (*degrees)(TimeOfDay);  // 180 points up, and less turns clockwise
    int length;                    // twips
    int width;                     // pixels
    std::uint32_t colour;          // 0xBBGGRR

    TwipPoint End(TwipPoint centre, TimeOfDay time) const {
        const double HandAngle = degrees(time) * 3.1415 / 180;
        return {static_cast<float>(centre.x + std::sin(HandAngle) * length),
                static_cast<float>(centre.y + std::cos(HandAngle) * length)};
    }
};

// In drawing order: the red hour, yellow minute and white second hand.
inline constexpr std::array<Hand, 3> Hands{{
    {[](TimeOfDay t) { return 180 - 5 * (6 * t.hour) - 6 * t.minute / 12.0; }, 300, 4, 0x0000FF},
    {[](TimeOfDay t) { return 180.0 - 6 * t.minute; }, 350, 3, 0x00FFFF},
    {[](TimeOfDay t) { return 180.0 - 6 * t.second; }, 450, 1, 0xFFFFFF},
}};
