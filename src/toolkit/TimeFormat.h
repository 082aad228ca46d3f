// Times as text.
#pragma once

#include <string>

#include "toolkit/LocalTime.h"

// What the regional settings put between and after the numbers of a time.
struct TimeFormat {
    std::wstring separator;
    std::wstring am;
    std::wstring pm;
};

// The pattern "00".
inline std::wstring TwoDigits(int number) {
    return (number < 10 ? L"0" : L"") + std::to_wstring(number);
}

// The pattern "h:mm:ss AMPM", or "H:mm:ss" where the designators do not tell evening from morning.
inline std::wstring FormatTime(TimeOfDay time, const TimeFormat& format) {
    const std::wstring rest =
        format.separator + TwoDigits(time.minute) + format.separator + TwoDigits(time.second);
    if (format.am == format.pm) {
        return std::to_wstring(time.hour) + rest;
    }
    return std::to_wstring(time.Hour12()) + rest + L' ' + (time.IsPM() ? format.pm : format.am);
}
