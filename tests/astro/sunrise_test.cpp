/*
 * Checks the sunrise search from its result back to the day it found, along with the helpers that
 * turn angles into clock times, daylight lengths and day-to-day changes. A search yields today's
 * events, if there are any, and the angles of the last earlier day that had a sunrise, with the
 * number of days walked back to reach it. The tests run the search a second time on that earlier
 * day to prove that both runs agree. Angles are in radians, one full turn being 24 hours.
 */
#include <gtest/gtest.h>

#include "astro/instant_ephemeris.h"
#include "astro/sunrise.h"

namespace {

// The expected hours and minutes are whole numbers held as floats, so they can be compared
// exactly. Only the set hour is also checked on the 12-hour clock, 20 becoming 8.
struct SunriseCase {
    const char* place;
    Observer observer;
    float day, month;
    float riseHour, riseMinute, setHour, setMinute;
    int16_t setHour12;
};

TEST(Sunrise, KnownRisesAndSets) {
    const SunriseCase cases[] = {
        {"equator 21 March", {0, 0, 0, 0}, 21, 3, 6, 4, 18, 11, 6},
        {"New York 21 June, daylight time", {40.7f, 74.0f, 5, 1, 5.0f / 24}, 21, 6, 5, 26, 20, 31, 8},
    };
    for (const SunriseCase& c : cases) {
        const SunriseSearch search = ComputeSunriseSunset(c.day, c.month, 1990, c.observer);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(search.events) << c.place;
        const SunEvents& sun = *search.events;
        // One day back is the ordinary case: yesterday had a sunrise too.
        EXPECT_EQ(search.daysBack, 1) << c.place;
        EXPECT_EQ(sun.riseHour, c.riseHour) << c.place;
        EXPECT_EQ(sun.riseMinute, c.riseMinute) << c.place;
        EXPECT_EQ(sun.setHour, c.setHour) << c.place;
        EXPECT_EQ(sun.setMinute, c.setMinute) << c.place;
        EXPECT_EQ(sun.setHour12, c.setHour12) << c.place;
        // The change is counted from the day before, as that day computes its own events.
        const SunriseSearch dayBefore = ComputeSunriseSunset(c.day - 1, c.month, 1990, c.observer);
        ASSERT_TRUE(search.previous && dayBefore.events) << c.place;
        EXPECT_EQ(search.previous->previousRiseAngle, dayBefore.events->riseAngle) << c.place;
        EXPECT_EQ(search.previous->previousSetAngle, dayBefore.events->setAngle) << c.place;
    }
}

// 50.5 % of 24 hours is 12.12 hours, which reads as 12 hours 7 minutes.
TEST(Sunrise, EquatorDaylightIsLongerThanHalfTheDay) {
    const SunEvents sun = ComputeSunriseSunset(21, 3, 1990, {0, 0, 0, 0}).events.value();
    EXPECT_NEAR(sun.daylightPercent, 50.5, 0.05);
    const Daylight daylight = DaylightInterval(sun.daylightPercent);
    EXPECT_EQ(daylight.hours, 12);
    EXPECT_EQ(daylight.minutes, 7);
}

TEST(Sunrise, PolarDayAndNightWalkBackToTheLastSunrise) {
    struct PolarCase {
        float month;
        int daysBack;
        PolarState state;
    };
    // Counted back from the 21st, 36 days lead from June to 16 May and 26 days from December to 25
    // November.
    const PolarCase cases[] = {{6, 36, PolarState::ContinuousDaylight}, {12, 26, PolarState::ContinuousNight}};
    const Observer north{70, 0, 0, 0};
    for (const PolarCase& c : cases) {
        ChosenHour chosen{1990, static_cast<int16_t>(c.month), 21, 12};
        const InstantEphemeris now = ComputeEphemeris(chosen, north);
        EXPECT_FALSE(now.sunrise.events) << c.month;
        EXPECT_EQ(PolarCondition(north.latitudeDeg, now.sun.declinationDeg), c.state) << c.month;
        // Today has no events, but the walk back still fills in the previous angles. The day
        // number passed for the found day is negative (21 - 36 = -15), so the calendar has to
        // accept days below 1.
        const SunriseSearch walked = ComputeSunriseSunset(21, c.month, 1990, north);
        EXPECT_EQ(walked.daysBack, c.daysBack) << c.month;
        // The day found is the last one with a sunrise: its own rise is the previous one.
        const SunriseSearch found = ComputeSunriseSunset(21 - static_cast<float>(c.daysBack), c.month, 1990, north);
        ASSERT_TRUE(found.events && walked.previous) << c.month;
        EXPECT_FLOAT_EQ(found.events->riseAngle, walked.previous->previousRiseAngle) << c.month;
    }
}

TEST(Sunrise, NoSunriseEvenAYearBackEndsTheSearch) {
    // At the pole itself no day gives a sunrise, so the walk runs to its limit. The count is then
    // 367 and both results are empty; callers must test them before use.
    const SunriseSearch search = ComputeSunriseSunset(21, 6, 1990, {90, 0, 0, 0});
    EXPECT_EQ(search.daysBack, 367);
    EXPECT_FALSE(search.events);
    EXPECT_FALSE(search.previous);
}

// Latitude and declination of the same sign give daylight, opposite signs give night, and a zero
// in either gives neither. The function looks at signs only here; whether the Sun really fails to
// rise is settled by the search.
TEST(Sunrise, PolarConditionBySigns) {
    EXPECT_EQ(PolarCondition(75, 23), PolarState::ContinuousDaylight);
    EXPECT_EQ(PolarCondition(-75, -23), PolarState::ContinuousDaylight);
    EXPECT_EQ(PolarCondition(75, -23), PolarState::ContinuousNight);
    EXPECT_EQ(PolarCondition(-75, 23), PolarState::ContinuousNight);
    EXPECT_EQ(PolarCondition(0, 23), PolarState::Neither);
    EXPECT_EQ(PolarCondition(75, 0), PolarState::Neither);
}

// Both differences jump by about a full turn when an event crosses midnight. The rise goes from
// 6.27 to 0.01, which is -6.26 before folding and 0.0232 after it, or about 319 seconds. The set
// is the opposite case: 6.29 folds down to 0.0068, about 94 seconds.
TEST(Sunrise, ChangeFoldsTheMidnightJump) {
    SunEvents today;
    today.riseAngle = 0.01f;
    today.setAngle = 6.28f + 0.02f;  // unwrapped past midnight
    PreviousSunEvents yesterday;
    yesterday.previousRiseAngle = 6.27f;  // just before midnight
    yesterday.previousSetAngle = 0.01f;   // just after midnight (never unwrapped)
    const SunChange change = ChangeSincePreviousDay(today, yesterday);
    EXPECT_NEAR(change.riseSeconds, (0.01 - 6.27 + 6.2831853) * 86400 / 6.2831853, 1);
    EXPECT_NEAR(change.setSeconds, (6.30 - 0.01 - 6.2831853) * 86400 / 6.2831853, 1);
}

TEST(Sunrise, SunsetAfterMidnightIsUnwrapped) {
    // Zone 0 far west of Greenwich: the clock runs hours ahead of the Sun.
    const SunriseSearch search = ComputeSunriseSunset(21, 6, 1990, {40, 90, 0, 0});
    ASSERT_TRUE(search.events && search.previous);
    const SunEvents& sun = *search.events;
    // At 90 degrees west with zone 0 the clock is six hours ahead of the Sun, so the set hour
    // falls after midnight. The angle stays above the rise angle all the same, which keeps the
    // daylight share positive.
    EXPECT_LT(sun.setHour, 4);
    EXPECT_GT(sun.setAngle, sun.riseAngle);
    EXPECT_NEAR(sun.daylightPercent, 62, 1);
    const SunChange change = ChangeSincePreviousDay(sun, *search.previous);
    // A missed fold would show up here as a change of nearly 86400 seconds.
    EXPECT_LT(std::abs(change.setSeconds), 120);
}

TEST(Sunrise, ClockTimesRoundAndCarryTheMinute) {
    const float hourAngle = 6.2831853f / 24;
    // 59.7 minutes round to 60, which must carry into the hour and give 6:00 instead of 5:60.
    // DaylightInterval needs the same carry, as 12 hours 59.7 minutes shows below.
    EXPECT_EQ(AngleToClock(hourAngle * (5 + 59.7f / 60)).hour, 6);
    EXPECT_EQ(AngleToClock(hourAngle * (5 + 59.7f / 60)).minute, 0);
    EXPECT_EQ(AngleToClock(hourAngle * (5 + 10.4f / 60)).minute, 10);
    EXPECT_EQ(DaylightInterval(50).hours, 12);
    EXPECT_EQ(DaylightInterval(50).minutes, 0);
    const float almostThirteenHours = 100 * (12 + 59.7f / 60) / 24;
    EXPECT_EQ(DaylightInterval(almostThirteenHours).hours, 13);
    EXPECT_EQ(DaylightInterval(almostThirteenHours).minutes, 0);
}

}  // namespace
