// Everything the screens show about the Sun and the Moon for one chosen local
// date and hour: the engine behind UpdateEphemeris, and the almanac's extra
// values (season countdown, distances) for its own universal instant.
#pragma once
#include <cstdint>

#include "astro/ephemeris.h"

struct ChosenHour {
    int16_t year = 0, month = 0, day = 0, hour = 0;  // local civil time
};

// The Sun at the middle of the chosen hour (universal time), the day's
// sunrise, sunset and daylight with the change since the previous day, and
// the Moon's position, phase and age. Today's sunrise fields keep their
// previous values in sun when the Sun neither rises nor sets that day.
void ComputeEphemeris(const ChosenHour& chosen, const Observer& observer, SunEphemeris& sun, MoonEphemeris& moon);

// The almanac's values for its universal Julian date: season and countdown
// for the chosen local year, then the solar coordinates of that instant and
// the distances to the Sun and the Moon.
void ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate, SunEphemeris& sun,
                          MoonEphemeris& moon);
