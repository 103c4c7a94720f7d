// The sky an update leaves: the chosen hour's Sun and Moon every time, the
// sunrise times only from a date that has them.
#include <gtest/gtest.h>

#include "core/update_ephemeris.h"

namespace {

const Observer north{70, 0, 0, 0};

TEST(UpdatedSky, PolarDateKeepsTheSunriseTimesOfTheLastDateWithThem) {
    const InstantEphemeris april = ComputeEphemeris({1990, 4, 21, 12}, north);
    const Sky before = UpdatedSky(Sky{}, april);
    ASSERT_EQ(before.noRiseOrSet, 0);
    EXPECT_EQ(before.sunrise, april.sunrise.events.value());

    const InstantEphemeris june = ComputeEphemeris({1990, 6, 21, 12}, north);  // continuous daylight
    ASSERT_FALSE(june.sunrise.events);
    const Sky polar = UpdatedSky(before, june);
    EXPECT_EQ(polar.noRiseOrSet, 1);
    EXPECT_EQ(polar.sunrise, before.sunrise);
    // The change is counted from the last day with a sunrise, which the walk back found.
    EXPECT_EQ(polar.previousDay, june.sunrise.previous.value());
    EXPECT_NE(polar.previousDay, before.previousDay);
    // The Sun and the Moon are those of the new hour all the same.
    EXPECT_EQ(polar.ephemerisJulianDate, june.ephemerisJulianDate);
    EXPECT_EQ(polar.sun.declinationDeg, june.sun.declinationDeg);
    EXPECT_EQ(polar.moon.ageDays, june.moon.ageDays);

    const InstantEphemeris august = ComputeEphemeris({1990, 8, 21, 12}, north);
    const Sky after = UpdatedSky(polar, august);
    EXPECT_EQ(after.noRiseOrSet, 0);
    EXPECT_EQ(after.sunrise, august.sunrise.events.value());
    EXPECT_EQ(after.previousDay, august.sunrise.previous.value());
}

}  // namespace
