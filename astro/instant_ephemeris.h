// Everything the screens show about the Sun and the Moon for one chosen local
// date and hour: the engine behind UpdateEphemeris, and the almanac's extra
// values (season countdown, distances) for its own universal instant.
#pragma once
#include <cstdint>

#include "astro/ephemeris.h"
#include "astro/moon.h"
#include "astro/seasons.h"

struct ChosenHour {
    int16_t year = 0, month = 0, day = 0, hour = 0;  // local civil time
};

// The Sun at the middle of the chosen hour (universal time), the day's
// sunrise, sunset and daylight with the change since the previous day, and
// the Moon's position, phase and age. Today's sunrise fields keep their
// previous values in sun when the Sun neither rises nor sets that day.
void ComputeEphemeris(const ChosenHour& chosen, const Observer& observer, SunEphemeris& sun, MoonEphemeris& moon);

struct AlmanacValues {
    Season season;
    Distances distances;
};

// The almanac's values for its universal Julian date: the season and its
// countdown for the chosen local year and the observer's latitude (degrees,
// north positive), and the distances to the Moon and the Sun at that instant.
AlmanacValues ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate);
