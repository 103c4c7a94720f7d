// Where the Sun is: Newcomb's elements in Julian centuries from 1900 January
// 0.5, the equation of centre to 3M, Newcomb's obliquity and Smart's equation
// of time (Meeus, Astronomical Formulae for Calculators, ch. 18 and 23).
// Series sums are doubles; every angle passes the single-precision degree and
// radian conversions unreduced, as the program has always computed them.
#pragma once

#include "astro/distance.h"

// The Sun's elements at one instant.
struct SolarCoordinates {
    double centuriesSince1900 = 0;  // T from 1900 January 0.5
    double centuriesSquared = 0, centuriesCubed = 0;
    double meanLongitudeDeg = 0, meanLongitudeRad = 0;  // L, not reduced; the radians through single precision
    double meanAnomalyDeg = 0, meanAnomalyRad = 0;      // M, not reduced
    double equationOfCentreDeg = 0;                     // C
    double trueLongitudeDeg = 0;                        // L + C, not reduced
    double apparentLongitudeDeg = 0;                    // for nutation and aberration, not reduced
};

// The elements for a universal Julian date (any instant from year 0 to 3000
// gives finite values; only the precision of the unreduced angles drops).
SolarCoordinates ComputeSolarCoordinates(double julianDate);

struct SolarPosition {
    float rightAscensionHours = 0;     // 0 to under 24
    float declinationDeg = 0;          // north positive
    double equationOfTimeMinutes = 0;  // positive when the sundial is ahead of the clock
    double equationOfTimeHours = 0;
};

// Right ascension and declination (from the true longitude and Newcomb's
// obliquity) and the equation of time of the instant of the coordinates.
SolarPosition ComputeSolarPosition(const SolarCoordinates& coordinates);

// The Earth-Sun distance at the instant of the coordinates; the percentage
// is of 149,600,000 km.
BodyDistance ComputeSunDistance(const SolarCoordinates& coordinates);
