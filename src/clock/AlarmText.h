// The text that an alarm is kept as, such as "07:05:09PM".
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/LocalTime.h"

// Without "AM" or "PM" the hour is read on the 24-hour clock. Empty if the text is no time of day.
std::optional<TimeOfDay> ReadAlarmText(std::wstring_view text);
