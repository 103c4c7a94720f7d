// What the date, time, position, zone and daylight forms accept.
#include "screens/entry_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Comparisons such as < and > with NaN are false, so a rule that only refuses values beyond a
// limit would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Far outside the range of an int, so a rule has to check the range before it converts the value.
constexpr float kHuge = 1e30f;
}  // namespace

// Each field is judged by itself: hours may have a fraction as long as they stay below 24. So
// 23.99 with 59 minutes is accepted, although the two together pass midnight.
TEST(TimeRule, AcceptsTheDayFromMidnightToTheLastMinute) {
    struct Case {
        float hours, minutes;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {8, 17, true},   {0, 0, true},     {23, 59, true},   {23.5f, 0, true}, {24, 0, false},
        {23.99f, 59, true}, {59, 59, false},
        {23, 60, false}, {-1, 0, false},   {0, -1, false},   {1e9f, 0, false}, {0, kHuge, false},
        {kNaN, 0, false}, {0, kNaN, false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(IsValidTime(c.hours, c.minutes), c.valid) << c.hours << "," << c.minutes;
}

// February takes 29 days in any year, 1993 included, and years run from 0 to 3000 as typed, so 79
// is not widened to 1979. Month 0 and day 0 are accepted too.
TEST(DateRule, KeepsEachMonthsDayLimitAndTheYearRange) {
    struct Case {
        float month, day, year;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {8, 24, 79, true},      {2, 29, 1993, true},   {2, 30, 2000, false},  {4, 30, 2000, true},
        {4, 31, 2000, false},   {12, 31, 3000, true},  {1, 1, 3001, false},   {13, 1, 2000, false},
        {1, 1, -1, false},      {0, 0, 2000, true},    {0, 15, 0, true},      {1, 0, 2000, true},
        {1, -1, 2000, false},   {-1, 1, 2000, false},  {7, 32, 1776, false},  {11, 31, 2000, false},
        // Month 0 and fractional months keep days within 0 to 31, so no day
        // can run the date out of the calendar.
        {0, 31, 2000, true},    {0, 32, 2000, false},  {0, 20000000, 2000, false},
        {2.5f, 31, 2000, true}, {2.5f, 32, 2000, false}, {0.5f, 1e9f, 2000, false},
        {kNaN, 1, 2000, false}, {1, kNaN, 2000, false}, {1, 1, kNaN, false}, {1, 1, kHuge, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(IsValidDate(c.month, c.day, c.year), c.valid) << c.month << "," << c.day << "," << c.year;
}

// The limits are +80 and -70 degrees. The editions differ only exactly on them: 80,0 passes in CGA
// and fails in VGA, while 79,59 passes in both and 80.5 in neither.
TEST(LatitudeRule, VgaStopsShortOfTheLimitsAndCgaTakesThem) {
    struct Case {
        float degrees, minutes;
        bool vgaValid, cgaValid;
    };
    // clang-format off
    const Case cases[] = {
        {80, 0, false, true},    {-70, 0, false, true},  {79, 59, true, true},  {-69, 59, true, true},
        {80.5f, 0, false, false}, {-71, 0, false, false}, {41, 30, true, true},  {0, 60, false, false},
        {0, 59, true, true},     {1e9f, 0, false, false}, {kNaN, 0, false, false}, {0, kNaN, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(CheckLatitude(Edition::Vga, c.degrees, c.minutes).HasValue(), c.vgaValid) << "VGA " << c.degrees;
        EXPECT_EQ(CheckLatitude(Edition::Cga, c.degrees, c.minutes).HasValue(), c.cgaValid) << "CGA " << c.degrees;
    }
}

// 85,70 breaks both the degree and the minute rule and must report the degrees, so that check
// comes first. The leading spaces belong to the message and are compared as well.
TEST(LatitudeRule, NamesTheFirstProblemFound) {
    EXPECT_EQ(CheckLatitude(Edition::Vga, 85, 70).Reason(),
              "          INVALID ENTRY - NORTHERN LATITUDE MUST BE LESS THAN +80 DEG");
    EXPECT_EQ(CheckLatitude(Edition::Cga, -75, 0).Reason(),
              "            INVALID ENTRY - SOUTHERN LATITUDE MUST NOT EXCEED -70 DEG");
    EXPECT_EQ(CheckLatitude(Edition::Cga, 10, 61).Reason(), "                   INVALID ENTRY - MINUTES MUST NOT EXCEED 59");
}

// 180,59 is accepted although it lies beyond 180 degrees in all, because the minutes are only held
// below 60. A degrees field of -180.5 is refused for its own size.
TEST(LongitudeRule, ComparesOnlyTheDegreesWith180) {
    struct Case {
        float degrees, minutes;
        bool valid;
    };
    // clang-format off
    const Case cases[] = {
        {180, 59, true}, {-180, 59, true}, {181, 0, false}, {-180.5f, 0, false},
        {81, 42, true},  {0, 60, false},   {kNaN, 0, false}, {1e9f, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(CheckLongitude(c.degrees, c.minutes).HasValue(), c.valid) << c.degrees;
    EXPECT_EQ(CheckLongitude(200, 0).Reason(), "       INVALID ENTRY - LONGITUDE MAGNITUDE MUST NOT EXCEED 180 DEGREES");
}

// Zero counts only when typed as the single character 0: "00" and "0.0" are refused, as is text
// without a number. A leading number is enough otherwise, so "5 west" gives 5. 23.999999999 is
// refused because the nearest float is 24.
TEST(ZoneRule, TakesExactlyZeroOrAValueInsideTheDay) {
    struct Case {
        const char* text;
        bool valid;
        float zone;
    };
    // clang-format off
    const Case cases[] = {
        {"0", true, 0},      {"00", false, 0},    {"0.0", false, 0},  {"5", true, 5},
        {"23.5", true, 23.5f}, {"24", false, 0},  {"-1", false, 0},   {"5 west", true, 5},
        {"west", false, 0},  {"Map", false, 0},   {"", false, 0},     {"1e9", false, 0},
        {"nan", false, 0},   {"\x01", false, 0}, {"23.999999999", false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<float> zone = ZoneOfText(c.text);
        EXPECT_EQ(zone.has_value(), c.valid) << '"' << c.text << '"';
        // A wrong acceptance or refusal is already reported above; reading an empty optional here
        // would be undefined.
        if (zone && c.valid) {
            EXPECT_EQ(*zone, c.zone) << c.text;
        }
    }
}

// The answer must be exactly one letter, in either case. Longer words starting with d, a leading
// space and an empty answer all count as no.
TEST(DaylightRule, OnlyDSelectsDaylightSavingTime) {
    EXPECT_TRUE(IsDaylightAnswer("D"));
    EXPECT_TRUE(IsDaylightAnswer("d"));
    for (const char* other : {"S", "s", "", "DST", " d", "daylight"}) EXPECT_FALSE(IsDaylightAnswer(other)) << other;
}
