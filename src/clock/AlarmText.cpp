/*
 * Matches the text to a fixed pattern, checks the ranges and converts an optional AM or PM to the
 * 24-hour clock.
 */
#include "clock/AlarmText.h"

#include <algorithm>

std::optional<TimeOfDay> ReadAlarmText(std::wstring_view text) {
    constexpr std::wstring_view Pattern = L"00:00:00";
    const auto fits = [](wchar_t wanted, wchar_t found) {
        return wanted == L'0' ? L'0' <= found && found <= L'9' : found == wanted;
    };
    // A text shorter than the pattern fails here too, so the fixed indexes below stay in range.
    if (!std::ranges::equal(Pattern, text.substr(0, Pattern.size()), fits)) {
        return std::nullopt;
    }

    const auto number = [text](size_t at) {
        return (text[at] - L'0') * 10 + (text[at + 1] - L'0');
    };
    TimeOfDay time{number(0), number(3), number(6)};
    if (time.hour > 23 || time.minute > 59 || time.second > 59) {
        return std::nullopt;
    }

    const std::wstring_view half = text.substr(Pattern.size());
    if (half.empty()) {
        return time;
    }
    if ((half != L"AM" && half != L"PM") || time.hour < 1 || time.hour > 12) {
        return std::nullopt;
    }
    // The remainder turns 12 into 0 before PM adds 12: 12AM gives 0, 12PM gives 12 and 07PM gives
    // 19.
    time.hour = time.hour % 12 + (half == L"PM" ? 12 : 0);
    return time;
}
