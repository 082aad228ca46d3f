/*
 * Decides when a set alarm starts to ring. Set notes the time from which checking counts, and each
 * RingIfDue call looks for the alarm's moment between the previous check and now, so a skipped
 * second is still caught.
 */
#include "clock/Alarm.h"

#include <utility>

#include "clock/AlarmText.h"

namespace {

using namespace std::chrono;

// A tick this late still rings. A longer gap is sleep or a changed clock, and the moment is gone.
constexpr seconds LongestStall{60};

bool IsDue(TimeOfDay alarm, LocalTime lastCheck, LocalTime now) {
    // The alarm's latest moment up to now. For 07:00:00 that is yesterday's at 06:59:59 and
    // today's at 07:00:01, which rings if the last check was at 06:59:59.
    const LocalTime latest = floor<days>(now - alarm.SinceMidnight()) + alarm.SinceMidnight();
    return latest == now || (latest > lastCheck && now - lastCheck <= LongestStall);
}

}  // namespace

AlarmState Alarm::State() const {
    if (Ringing) {
        return AlarmState::Ringing;
    }
    return AlarmSet ? AlarmState::Set : AlarmState::Idle;
}

void Alarm::Set(std::wstring text, LocalTime now) {
    if (ReadAlarmText(text)) {
        AlarmTime = std::move(text);
        AlarmSet = true;
        lastCheck = now;
    }
}

void Alarm::Cancel() {
    AlarmSet = false;
    AlarmTime.clear();
}

bool Alarm::RingIfDue(LocalTime now) {
    const auto time = AlarmSet ? ReadAlarmText(AlarmTime) : std::nullopt;
    if (!time || !IsDue(*time, std::exchange(lastCheck, now), now)) {
        return false;
    }
    AlarmSet = false;
    Ringing = true;
    return true;
}
