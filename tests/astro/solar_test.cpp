/*
 * Checks the angle helper by itself, then the solar position derived from a Julian date. SunAt
 * chains the two stages, coordinates first and position second, for the tests that need only the
 * position. The last test keeps the coordinates, because the distance is computed from them too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/numeric.h"
#include "astro/solar_coordinates.h"

namespace {

// Results lie between 0 and a full turn, unlike atan2, which goes negative: (-0.5, 0.5) gives 7 *
// Pi / 4. The undefined direction (0, 0) is fixed at Pi / 2.
TEST(Angles, QuadrantCorrectAngles) {
    struct Case {
        float y, x, angle;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, Pi / 2}, {-1, 0, 3 * Pi / 2}, {0, -1, Pi}, {-0.5f, 0.5f, 7 * Pi / 4},
        {0, 0, Pi / 2}, {0, 1, 0},           {1, 1, Pi / 4}, {1, -1, 3 * Pi / 4},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_NEAR(AngleFromComponents(c.y, c.x), c.angle, 1e-6) << c.y << "," << c.x;
}

SolarPosition SunAt(double julianDate) { return ComputeSolarPosition(ComputeSolarCoordinates(julianDate)); }

TEST(SolarCoordinates, FirstOfJanuary1990AtHalfPastNoon) {
    const SolarPosition sun = SunAt(JulianDateFromCalendar(1 + 12.5 / 24, 1, 1990));
    EXPECT_NEAR(sun.declinationDeg, -23.0, 0.05);
    EXPECT_NEAR(sun.rightAscensionHours, 18.79, 0.005);
    // The clock ahead of the sundial by 3 minutes 32 seconds.
    EXPECT_NEAR(sun.equationOfTimeMinutes, -(3 + 32.0 / 60), 0.5 / 60);
    EXPECT_DOUBLE_EQ(sun.equationOfTimeHours, sun.equationOfTimeMinutes / 60);
}

TEST(SolarCoordinates, DeclinationChangesSignAtTheEquinoxes) {
    // The dates stand for 0 hours. The March equinox of 1990 came late on the 20th, so the Sun is
    // still south when that day begins.
    EXPECT_LT(SunAt(JulianDateFromCalendar(20, 3, 1990)).declinationDeg, 0);
    EXPECT_GT(SunAt(JulianDateFromCalendar(22, 3, 1990)).declinationDeg, 0);
    EXPECT_GT(SunAt(JulianDateFromCalendar(22, 9, 1990)).declinationDeg, 0);
    EXPECT_LT(SunAt(JulianDateFromCalendar(24, 9, 1990)).declinationDeg, 0);
    EXPECT_NEAR(SunAt(JulianDateFromCalendar(21, 6, 1990)).declinationDeg, 23.44, 0.05);
}

TEST(SolarCoordinates, YearsZeroAnd3000StayFinite) {
    for (const float year : {0.0f, 3000.0f}) {
        const SolarCoordinates coordinates = ComputeSolarCoordinates(JulianDateFromCalendar(1, 6, year));
        const SolarPosition sun = ComputeSolarPosition(coordinates);
        EXPECT_TRUE(std::isfinite(sun.declinationDeg) && std::isfinite(sun.equationOfTimeMinutes)) << year;
        EXPECT_GT(sun.declinationDeg, 20) << year;
        // In June the Earth is nearer aphelion than perihelion in both years, so the distance lies
        // above 100 percent.
        EXPECT_NEAR(ComputeSunDistance(coordinates).distancePercent, 101.5, 0.5) << year;
    }
}

}  // namespace
