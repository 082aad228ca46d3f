/*
 * Checks where the three clock hands end, measured from the centre (495, 475), against a table of
 * times.
 */
#include "clock/Hands.h"

#include <gtest/gtest.h>

namespace {

TEST(Hands, EndWhereTheyShouldToAHundredthOfATwip) {
    enum { Hour, Minute, Second };
    struct Case {
        TimeOfDay time;
        size_t hand;
        TwipPoint end;
    };
    // Hours 0 and 12 differ by 0.06 in x, so reducing the hour modulo 12 first would fail. At
    // 6:30:45 the minute hand ends at 475 + 350 = 825, unmoved by the seconds.
    const Case cases[] = {
        {{0, 0, 0}, Hour, {495.03F, 175.00F}},    {{0, 0, 0}, Minute, {495.03F, 125.00F}},
        {{0, 0, 0}, Second, {495.04F, 25.00F}},   {{12, 0, 0}, Hour, {494.97F, 175.00F}},
        {{3, 0, 0}, Hour, {795.00F, 475.01F}},    {{15, 0, 0}, Hour, {795.00F, 474.96F}},
        {{6, 30, 45}, Hour, {417.36F, 764.78F}},  {{6, 30, 45}, Minute, {495.00F, 825.00F}},
        {{6, 30, 45}, Second, {45.00F, 475.02F}}, {{23, 59, 59}, Hour, {492.30F, 175.01F}},
    };
    for (const auto& [time, hand, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "hand " << hand << " at hour " << time.hour);
        const TwipPoint end = Hands.at(hand).End({495, 475}, time);
        // Rounding the table to two decimals costs up to 0.005.
        EXPECT_NEAR(end.x, expected.x, 0.006);
        EXPECT_NEAR(end.y, expected.y, 0.006);
    }
}

}  // namespace
