// The sky part of ProgramState: the Sun and the Moon of the chosen hour for
// the observer, as UpdateEphemeris leaves them for the map and the almanac.
#pragma once

#include "astro/moon.h"
#include "astro/solar_coordinates.h"
#include "astro/sunrise.h"

struct Sky {
    double ephemerisJulianDate = 0;  // universal time of the middle of the chosen local hour
    SolarPosition sun;
    float noRiseOrSet = 0;          // 1 when the Sun neither rises nor sets on the chosen date
    SunEvents sunrise;              // of the chosen date; kept from an earlier update when noRiseOrSet is 1
    PreviousSunEvents previousDay;  // of the last earlier day that had both
    MoonEphemeris moon;
};
