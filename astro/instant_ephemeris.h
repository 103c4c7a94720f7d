// Everything the screens show about the Sun and the Moon for one chosen local
// date and hour: the engine behind UpdateEphemeris, and the almanac's extra
// values (season countdown, distances) for its own universal instant.
#pragma once
#include <cstdint>

#include "astro/moon.h"
#include "astro/observer.h"
#include "astro/seasons.h"
#include "astro/solar_coordinates.h"
#include "astro/sunrise.h"

struct ChosenHour {
    int16_t year = 0, month = 0, day = 0, hour = 0;  // local civil time
};

struct InstantEphemeris {
    double ephemerisJulianDate = 0;  // universal time of the middle of the chosen hour
    SolarPosition sun;               // at ephemerisJulianDate
    SunriseSearch sunrise;           // of the chosen date
    MoonEphemeris moon;              // at ephemerisJulianDate, its phase from today's daily Sun
};

// The Sun and the Moon at the middle of the chosen hour (its minutes
// ignored) and the date's sunrise and sunset, for the observer.
InstantEphemeris ComputeEphemeris(const ChosenHour& chosen, const Observer& observer);

struct AlmanacValues {
    Season season;
    Distances distances;
};

// The almanac's values for its universal Julian date: the season and its
// countdown for the chosen local year and the observer's latitude (degrees,
// north positive), and the distances to the Moon and the Sun at that instant.
AlmanacValues ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate);
