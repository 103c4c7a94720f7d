// The Moon's place, phase and age from a short series in days from 1980
// (position and phase), and its distance from the full parallax series of
// Meeus' Astronomical Formulae for Calculators, ch. 30 (centuries from 1900).
#pragma once

#include "astro/ephemeris.h"
#include "astro/solar_coordinates.h"

inline constexpr double SynodicMonthDays = 29.530589;

// The Moon's geocentric ecliptic longitude in radians (not reduced), single
// precision, d days from the position model's epoch.
float MoonEclipticLongitude(float days);

// Illuminated percentage for a Moon longitude and the daily Sun's true
// longitude (radians).
float MoonPhasePercent(float moonLongitude, float sunTrueLongitude);

// Every field but the distances, for a universal Julian date, the Sun's right
// ascension in hours at that instant and the daily Sun's true longitude.
void ComputeMoon(double julianDate, float sunRightAscensionHours, float dailyTrueLongitude, MoonEphemeris& moon);

struct Distances {
    BodyDistance moon;  // percentage of 384,400 km
    BodyDistance sun;   // percentage of 149,600,000 km
};

// The distances to the Moon and to the Sun at the instant of the solar
// coordinates (their centuries from 1900).
Distances ComputeDistances(const SolarCoordinates& coordinates);
