// How the main window shows each state of the alarm.
#pragma once

#include <array>

#include "clock/Alarm.h"
#include "clock/MenuEntries.h"

struct Marks {
    bool lampOn;             // which of the two skins
    const wchar_t* status;   // followed by the alarm's time while one is set
    const wchar_t* tooltip;  // of the alarm button
    MenuId entry;            // the one alarm entry that is enabled
};

constexpr Marks MarksOf(AlarmState state) {
    constexpr std::array<Marks, 3> ByState{{
        {false, L"Ready ", L"Set Alarm", mnuSA},
        {true, L"Alarm set at...", L"Cancel Alarm", mnuCA},
        {true, L"Ringggggggg...!", L"Stop Ring", mnuSR},
    }};
    return ByState.at(static_cast<size_t>(state));
}
