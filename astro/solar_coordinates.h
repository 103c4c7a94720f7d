// Where the Sun is: Newcomb's elements in Julian centuries from 1900 January
// 0.5, the equation of centre to 3M, Newcomb's obliquity and Smart's equation
// of time (Meeus, Astronomical Formulae for Calculators, ch. 18 and 23).
// Series sums are doubles; every angle passes the single-precision degree and
// radian conversions unreduced, as the program has always computed them.
#pragma once

#include "astro/ephemeris.h"

// Fills centuriesSince1900 (and its square and cube) through
// apparentLongitudeDeg for a universal Julian date, and counts the call in
// solarCallCount.
void ComputeSolarCoordinates(double julianDate, SunEphemeris& sun);

// Right ascension, declination (true longitude, Newcomb's obliquity) and the
// equation of time, from the coordinates of the last ComputeSolarCoordinates.
void ComputeSolarPosition(SunEphemeris& sun);

// Earth-Sun distance (distanceMiles, distancePercent) from the
// centuriesSince1900 of the last ComputeSolarCoordinates.
void ComputeSunDistance(SunEphemeris& sun);
