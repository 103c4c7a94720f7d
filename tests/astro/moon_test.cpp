/*
 * Checks the Moon's phase, age, waxing flag and distance against fixed values, mostly from January
 * 1990. Some tests go through the full ephemeris for a chosen hour; others call the Moon
 * calculation directly, which lets them supply the Sun's right ascension themselves.
 */
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/instant_ephemeris.h"
#include "astro/moon.h"
#include "astro/solar_coordinates.h"

namespace {

const Observer greenwich{51.5f, 0, 0, 0};

struct PhaseCase {
    const char* name;
    ChosenHour chosen;
    float phasePercent, ageDays;
    bool waxing;
};

// The new moon has 0 percent phase but an age of 0.8 days, so age must not be derived from the
// phase or expected to be zero here.
TEST(Moon, NewAndFullMoonsOfJanuary1990) {
    const PhaseCase cases[] = {
        {"new moon", {1990, 1, 26, 19}, 0.0f, 0.8f, true},
        {"full moon", {1990, 1, 11, 5}, 100.0f, 14.7f, false},
    };
    for (const PhaseCase& c : cases) {
        const MoonEphemeris moon = ComputeEphemeris(c.chosen, greenwich).moon;
        EXPECT_NEAR(moon.phasePercent, c.phasePercent, 0.05) << c.name;
        EXPECT_NEAR(moon.ageDays, c.ageDays, 0.05) << c.name;
        EXPECT_EQ(moon.waxing, c.waxing) << c.name;
    }
}

// Dates long before the reference must still give an age from 0 up to, but not including, one
// synodic month; a plain remainder of a negative difference would fall below zero.
TEST(Moon, AgeIsPositiveBeforeTheReferenceNewMoon) {
    for (const float year : {0.0f, -1.0f, 1000.0f}) {
        const MoonEphemeris moon = ComputeMoon(JulianDateFromCalendar(15, 6, year), 6, 1);
        EXPECT_GE(moon.ageDays, 0) << year;
        EXPECT_LT(moon.ageDays, SynodicMonthDays) << year;
    }
}

// Waxing while the Moon is less than 12 hours of right ascension east of the
// Sun, also when the hour difference wraps through 0.
TEST(Moon, WaxingAcrossTheRightAscensionWrap) {
    // The Moon gains roughly 0.2 hours of right ascension per quarter day, so the steps cannot
    // jump over the range from 0 to 2 hours.
    double jd = JulianDateFromCalendar(26, 1, 1990);
    while (ComputeMoon(jd, 0, 0).rightAscensionHours > 2) jd += 0.25;
    const float moonHours = ComputeMoon(jd, 0, 0).rightAscensionHours;  // just after 0 h
    // With the Moon at 0.1 h, the first case puts the Sun at 21.1 h: the difference of -21 wraps
    // to 3, so it is waxing. The third puts the Sun at 1.1 h, and -1 wraps to 23, so it is waning.
    const struct {
        float sunHours;
        bool waxing;
        // clang-format off
    } cases[] = {{moonHours - 3 + 24, true},  {moonHours + 13, true}, {moonHours + 1, false},
                 {moonHours - 12.5f + 24, false}, {moonHours + 11, false}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ComputeMoon(jd, c.sunHours, 0).waxing, c.waxing) << c.sunHours;
}

TEST(Moon, DistancesOnFirstOfJanuary1990) {
    const Distances distances = ComputeDistances(ComputeSolarCoordinates(JulianDateFromCalendar(1, 1, 1990)));
    EXPECT_NEAR(distances.moon.distanceMiles, 236565, 1);
    EXPECT_NEAR(distances.moon.distancePercent, 99.0, 0.05);
    EXPECT_NEAR(distances.sun.distanceMiles, 91404000, 500);
    EXPECT_NEAR(distances.sun.distancePercent, 98.3, 0.05);
}

}  // namespace
