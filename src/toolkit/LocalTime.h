// Wall-clock time as plain values, in whole seconds.
#pragma once

#include <chrono>

using LocalTime = std::chrono::local_seconds;

struct TimeOfDay {
    int hour;  // 0 to 23
    int minute;
    int second;

    static TimeOfDay Of(LocalTime time) {
        // Rounding down to the day leaves 0 to just under 24 hours, for dates before 1970 too.
        const std::chrono::hh_mm_ss split{time - std::chrono::floor<std::chrono::days>(time)};
        return {static_cast<int>(split.hours().count()), static_cast<int>(split.minutes().count()),
                static_cast<int>(split.seconds().count())};
    }

    std::chrono::seconds SinceMidnight() const {
        return std::chrono::seconds{(hour * 60 + minute) * 60 + second};
    }
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12 as well, and hour 13 gives 1.
    int Hour12() const { return (hour + 11) % 12 + 1; }
    bool IsPM() const { return hour >= 12; }

    bool operator==(const TimeOfDay&) const = default;
};
