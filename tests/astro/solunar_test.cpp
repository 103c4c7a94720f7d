/*
 * Checks the month lengths and the daily Sun and Moon values that ComputeSolunarDay gives for one
 * date and observer. Known clock times pin an ordinary day, while a polar month and the gap of
 * October 1582 cover the dates where a plain calculation has no answer or repeats itself.
 */
#include <gtest/gtest.h>

#include "astro/solunar.h"

namespace {

// February follows the Julian rule up to 1582 (1500 has 29 days) and the Gregorian one later (1900
// has 28). October 1582 still counts 31 days despite its gap, and a month that is fractional or
// outside 1 to 12 gives 0.
TEST(SolunarMonth, MonthLengths) {
    struct Case {
        float month, year;
        int days;
    };
    // clang-format off
    const Case cases[] = {
        {2, 1900, 28}, {2, 2000, 29}, {2, 1500, 29}, {2, 1582, 28}, {2, 1990, 28}, {2, 0, 29},
        {2, -4, 29},   {2, -1, 28},   {1, 1990, 31}, {4, 1990, 30}, {9, 1990, 30}, {12, 3000, 31},
        {10, 1582, 31}, {2.5f, 1990, 0}, {0, 1990, 0}, {13, 1990, 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(MonthLength(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(SolunarMonth, NewYorkSummerDayInStandardTime) {
    // The observer's daylight-saving flag is 1, yet the rise is expected at 4:26 and not 5:26: the
    // result stays in standard time.
    const SolunarDay day = ComputeSolunarDay(21, 6, 1990, {40.7f, 74.0f, 5, 1, 5.0f / 24});
    EXPECT_FALSE(day.noRiseOrSet);
    EXPECT_EQ(day.day, 21);
    EXPECT_EQ(day.riseHour, 4);
    EXPECT_EQ(day.riseMinute, 26);
    EXPECT_EQ(day.setHour, 19);
    EXPECT_EQ(day.setMinute, 31);
}

TEST(SolunarMonth, PolarJuneHasNoSunriseButAMoon) {
    // The starting values lie at the wrong ends, so the first day replaces both.
    float smallest = 100, largest = 0;
    for (float d = 1; d <= 30; ++d) {
        const SolunarDay day = ComputeSolunarDay(d, 6, 1990, {70, 0, 0, 0});
        EXPECT_TRUE(day.noRiseOrSet) << d;
        smallest = std::min(smallest, day.phasePercent);
        largest = std::max(largest, day.phasePercent);
    }
    // A whole lunation passes through the month.
    EXPECT_LT(smallest, 5);
    EXPECT_GT(largest, 95);
}

TEST(SolunarMonth, SkippedDaysOfOctober1582RepeatTheTenDaysAfter) {
    const Observer rome{41.9f, -12.5f, 23, 0, -1.0f / 24};
    for (float d = 5; d <= 14; ++d) {
        // The 5th and the 15th name the same Julian date, and so on up to the 14th and the 24th,
        // so exact equality is expected.
        const SolunarDay skipped = ComputeSolunarDay(d, 10, 1582, rome);
        const SolunarDay later = ComputeSolunarDay(d + 10, 10, 1582, rome);
        EXPECT_EQ(skipped.riseHour, later.riseHour) << d;
        EXPECT_EQ(skipped.riseMinute, later.riseMinute) << d;
        EXPECT_EQ(skipped.setMinute, later.setMinute) << d;
        EXPECT_EQ(skipped.phasePercent, later.phasePercent) << d;
    }
}

}  // namespace
