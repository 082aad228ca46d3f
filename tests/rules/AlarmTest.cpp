/*
 * Checks how alarm texts are read, how times are formatted and on which tick an alarm rings. The
 * alarm is handed each time as an argument, so the tests can skip seconds, stall or step back
 * without a real clock. A table covers the named edge cases, and a seeded random run covers every
 * second of a day.
 */
#include "clock/Alarm.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "clock/AlarmText.h"
#include "toolkit/TimeFormat.h"

namespace {

using namespace std::chrono;

// The last day of a year, so the ticks beyond 24 hours also cross into the next one.
constexpr LocalTime Midnight = local_days{2026y / December / 31};

// Gives the fixed form with a two-digit hour, so midnight is "12:00:00AM" whatever the regional
// settings.
std::wstring TextOf(TimeOfDay time) {
    return TwoDigits(time.Hour12()) + L':' + TwoDigits(time.minute) + L':' +
           TwoDigits(time.second) + (time.IsPM() ? L"PM" : L"AM");
}

TEST(AlarmText, IsReadOnThe12OrThe24HourClock) {
    const std::pair<const wchar_t*, TimeOfDay> cases[] = {
        {L"12:00:00AM", {0, 0, 0}},    {L"12:00:00PM", {12, 0, 0}}, {L"01:00:00PM", {13, 0, 0}},
        {L"11:59:58PM", {23, 59, 58}}, {L"07:05:09AM", {7, 5, 9}},  {L"07:05:09", {7, 5, 9}},
        {L"12:30:00", {12, 30, 0}},    {L"23:00:01", {23, 0, 1}},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(ReadAlarmText(text), time) << testing::PrintToString(text);
    }
}

TEST(AlarmText, ThatCannotBeReadSetsNoAlarm) {
    for (const wchar_t* text :
         {L"", L"::AM", L"07:05:PM", L":05:09PM", L"07:05:0", L"07.05.09", L"24:00:00", L"07:60:00",
          L"07:05:60", L"13:00:00PM", L"00:00:00AM", L"07:05:09pm", L"07:05:09PMx", L"-1:05:09"}) {
        Alarm alarm;
        alarm.Set(text, Midnight);
        EXPECT_EQ(alarm.State(), AlarmState::Idle) << testing::PrintToString(text);
    }
}

TEST(TimeFormat, UsesTheRegionalSeparatorAndDesignators) {
    const TimeFormat english{L":", L"AM", L"PM"};
    EXPECT_EQ(FormatTime({19, 5, 9}, english), L"7:05:09 PM");
    EXPECT_EQ(FormatTime({0, 10, 0}, english), L"12:10:00 AM");
    EXPECT_EQ(FormatTime({12, 0, 0}, {L".", L"ap.", L"ip."}), L"12.00.00 ip.");
    EXPECT_EQ(FormatTime({22, 7, 33}, {L":", L"", L""}), L"22:07:33");
    EXPECT_EQ(FormatTime({0, 15, 0}, {L":", L"", L""}), L"0:15:00");
    EXPECT_EQ(FormatTime({22, 7, 33}, {L".", L"h", L"h"}), L"22.07.33");
    // One empty designator still differs from the other, so the 12-hour clock stays, and in the
    // next case the space before it as well.
    EXPECT_EQ(FormatTime({22, 7, 33}, {L":", L"", L"PM"}), L"10:07:33 PM");
    EXPECT_EQ(FormatTime({22, 7, 33}, {L":", L"AM", L""}), L"10:07:33 ");
}

TEST(Alarm, RingsOnlyWhenItsSecondIsReachedOrJustPassed) {
    struct Case {
        const char* name;
        seconds set;  // this and the ticks count from the alarm's time, midnight
        std::vector<seconds> ticks;
        bool lastTickRings;  // no earlier one may
    };
    // The cases ask for a ring on the exact second, or when the previous check came before it and
    // at most 60 seconds ago; setting the alarm counts as a check. So -30s to 30s rings, and -30s
    // to 31s does not.
    const Case cases[] = {
        {"on time", -3s, {-2s, -1s, 0s}, true},
        {"a skipped second", -3s, {-1s, 1s}, true},
        {"the first tick is late", -1s, {5s}, true},
        {"the longest stall", -90s, {-30s, 30s}, true},
        {"a longer one", -90s, {-30s, 31s, 32s}, false},
        {"a sleep of a day and a little", -9s, {-5s, 24h + 5s}, false},
        {"a jump onto the very second", -5h, {0s}, true},
        {"missed today, so tomorrow", -9s, {1h, 24h - 1s, 24h + 1s}, true},
        {"a step back over it", 20s, {21s, -5s, -4s}, false},
        {"reached again after a step back", 20s, {-5s, 2s}, true},
        {"set just after", 1s, {1s, 2s}, false},
        {"set during its second, next tick after it", 0s, {1s}, false},
        {"set during its second, next tick within it", 0s, {0s}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Alarm alarm;
        alarm.Set(L"12:00:00AM", Midnight + each.set);
        for (const seconds& tick : each.ticks) {
            // Compares addresses to find the last tick by position, which works only because the
            // loop takes each tick by reference.
            EXPECT_EQ(alarm.RingIfDue(Midnight + tick),
                      each.lastTickRings && &tick == &each.ticks.back());
        }
        EXPECT_EQ(alarm.State(), each.lastTickRings ? AlarmState::Ringing : AlarmState::Set);
    }
}

TEST(Alarm, ANewOneDoesNotLookBackToTheChecksOfACancelledOne) {
    Alarm alarm;
    alarm.Set(L"12:00:10AM", Midnight);
    alarm.RingIfDue(Midnight + 1s);
    alarm.Cancel();
    EXPECT_FALSE(alarm.RingIfDue(Midnight + 10s));
    alarm.Set(L"12:00:10AM", Midnight + 20s);
    // Had the check at 1s been remembered, the 20 seconds from it to this one would span the
    // alarm's time and ring.
    EXPECT_FALSE(alarm.RingIfDue(Midnight + 21s));
}

TEST(Alarm, AtEverySecondOfTheDayRingsOnceOnTheFirstTickThatIsNotEarly) {
    std::mt19937 random{1};
    const auto between = [&random](milliseconds low, milliseconds high) {
        return milliseconds{std::uniform_int_distribution{low.count(), high.count()}(random)};
    };
    for (LocalTime due = Midnight; due < Midnight + 24h; due += 1s) {
        // Starts up to 90 seconds early, in milliseconds, so the ticks fall anywhere within a
        // second.
        auto now = due - between(1ms, 90s);
        Alarm alarm;
        alarm.Set(TextOf(TimeOfDay::Of(due)), floor<seconds>(now));
        // The tick that reaches the alarm lands less than 60 seconds after it, so running to 70
        // leaves at least one more, which must not ring again.
        while (now < due + 70s) {
            const auto before = now;
            now += random() % 8 == 0 ? between(1s, 60s) : between(900ms, 1100ms);
            ASSERT_EQ(alarm.RingIfDue(floor<seconds>(now)), before < due && due <= now)
                << "alarm at second " << (due - Midnight).count();
            // Stopping at random, also before the alarm is due, must change nothing about when it
            // rings.
            if (random() % 2 == 0) {
                alarm.StopRinging();
            }
        }
    }
}

}  // namespace
