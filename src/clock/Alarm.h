// The alarm's state, and when it falls due.
#pragma once

#include <string>

#include "toolkit/LocalTime.h"

enum class AlarmState { Idle, Set, Ringing };

struct Alarm {
    std::wstring AlarmTime;  // see AlarmText.h; read only while an alarm is set
    bool AlarmSet = false;   // never true together with Ringing
    bool Ringing = false;
    LocalTime lastCheck;

    AlarmState State() const;

    // A text that is no time of day sets nothing.
    void Set(std::wstring text, LocalTime now);
    void Cancel();

    // Starts the ringing, and says so, if the alarm is set and due.
    bool RingIfDue(LocalTime now);
    void StopRinging() { Ringing = false; }
};
