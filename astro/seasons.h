// The season of the observer's hemisphere and the days to the next equinox or
// solstice (Meeus, Astronomical Formulae for Calculators, ch. 26: a mean
// instant from a polynomial in the year, refined by the Sun's apparent longitude).
#pragma once
#include <cstdint>
#include <string>

#include "astro/ephemeris.h"

// Instant (Julian ephemeris day) of an event of a year: 0 March equinox,
// 1 June solstice, 2 September equinox, 3 December solstice. Uses sun as
// the solar routine's scratch record.
double SeasonEventJulianDate(int eventIndex, int16_t year, SunEphemeris& sun);

// Fills seasonName, daysUntilNextSeason and nextSeasonText for the chosen
// local year, the observer's latitude (south when negative) and the
// almanac's universal Julian date. The solar fields of sun hold the last
// search step afterwards.
void ComputeSeason(int16_t year, float latitudeDeg, double almanacJulianDate, SunEphemeris& sun);
