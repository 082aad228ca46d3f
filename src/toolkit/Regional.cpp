/*
 * Reads the user's clock and regional settings afresh at each call, and throws if a setting cannot
 * be read.
 */
#include "toolkit/Regional.h"

#include <windows.h>

#include <array>

#include "toolkit/Error.h"

namespace {

std::wstring Setting(LCTYPE type) {
    std::array<wchar_t, 80> text{};  // the longest of those read here may have 15 characters
    // The length returned counts the terminating null, so an empty designator gives 1 and passes
    // the check.
    Check(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), text.size()),
          L"read the regional settings");
    return text.data();
}

}  // namespace

LocalTime Now() {
    using namespace std::chrono;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // Milliseconds are dropped, not rounded.
    return local_days{year{now.wYear} / now.wMonth / now.wDay} +
           TimeOfDay{now.wHour, now.wMinute, now.wSecond}.SinceMidnight();
}

TimeFormat RegionalTimeFormat() {
    return {Setting(LOCALE_STIME), Setting(LOCALE_S1159), Setting(LOCALE_S2359)};
}

std::wstring RegionalDecimalSeparator() {
    return Setting(LOCALE_SDECIMAL);
}
