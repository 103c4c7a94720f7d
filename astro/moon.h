// The Moon's place, phase and age from a short series in days from 1980
// (position and phase), and its distance from the full parallax series of
// Meeus' Astronomical Formulae for Calculators, ch. 30 (centuries from 1900).
#pragma once

#include "astro/distance.h"
#include "astro/solar_coordinates.h"

inline constexpr double SynodicMonthDays = 29.530589;

struct MoonEphemeris {
    float eclipticLongitude = 0;    // radians, not reduced
    float eclipticLatitude = 0;     // radians
    float rightAscensionHours = 0;  // 0 to under 24
    float declinationDeg = 0;       // north positive
    float phasePercent = 0;         // illuminated fraction, 0 to 100
    float ageDays = 0;              // since the last mean new moon, 0 to under SynodicMonthDays
    bool waxing = false;            // less than 12 hours of right ascension east of the Sun
};

// The Moon's geocentric ecliptic longitude in radians (not reduced), single
// precision, d days from the position model's epoch.
float MoonEclipticLongitude(float days);

// Illuminated percentage for a Moon longitude and the daily Sun's true
// longitude (radians).
float MoonPhasePercent(float moonLongitude, float sunTrueLongitude);

// The Moon at a universal Julian date, with the Sun's right ascension in
// hours at that instant (waxing or waning) and the daily Sun's true
// longitude in radians (the phase).
MoonEphemeris ComputeMoon(double julianDate, float sunRightAscensionHours, float dailyTrueLongitude);

struct Distances {
    BodyDistance moon;  // percentage of 384,400 km
    BodyDistance sun;   // percentage of 149,600,000 km
};

// The distances to the Moon and to the Sun at the instant of the solar
// coordinates (their centuries from 1900).
Distances ComputeDistances(const SolarCoordinates& coordinates);
