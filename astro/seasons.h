// The next equinox or solstice for the observer's hemisphere and the days to
// it (Meeus, Astronomical Formulae for Calculators, ch. 26: a mean instant
// from a polynomial in the year, refined by the Sun's apparent longitude).
#pragma once
#include <cstdint>

// The events of a year, in their order.
enum class SeasonEvent {
    MarchEquinox,
    JuneSolstice,
    SeptemberEquinox,
    DecemberSolstice
};

struct SeasonEventInstant {
    double julianDate = 0;       // Julian ephemeris day
    int16_t solarCallCount = 0;  // solar coordinates the search evaluated, 1 to 10
};

// Instant of an event of a year (0 to 3000): the mean instant, corrected by
// 58 sin(target - apparent longitude) days until the step is 0.1 day or less,
// at most ten times.
SeasonEventInstant SeasonEventJulianDate(SeasonEvent event, int16_t year);

enum class Hemisphere {
    Northern,
    Southern
};

struct Season {
    SeasonEvent nextEvent = SeasonEvent::MarchEquinox;  // the first event after the instant
    Hemisphere hemisphere = Hemisphere::Northern;       // southern when the latitude is negative
    float daysUntilNextSeason = 0;
};

// The season at a universal Julian date (the almanac's instant) for the
// chosen local year, whose four events and the next year's March equinox are
// searched, and a latitude in degrees (north positive). The instants are
// compared with the date as they are (no dynamical-time correction).
Season ComputeSeason(int16_t year, float latitudeDeg, double almanacJulianDate);
