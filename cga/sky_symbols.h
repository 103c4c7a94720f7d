// The Sun and Moon symbols of the CGA map, on the map at their hours and
// declinations and beside the panel words "SUN:" and "MOON:".
#pragma once
#include "astro/moon.h"
#include "astro/solar_coordinates.h"
#include "cga/cga_map_images.h"

enum class MoonSymbol {
    New,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    Full,
    WaningGibbous,
    LastQuarter,
    WaningCrescent
};

// The picture for the Moon's age in days (every band's lower limit excluded).
MoonSymbol MoonSymbolFor(float ageDays);
// Hour of local mean time over which the Moon stands: 12 - E + (Moon's minus
// Sun's right ascension), brought into 0 to 24.
float MoonHour(const SolarPosition& sun, const MoonEphemeris& moon);
// Draws the symbol with its centre at (x, y) in colour 3.
void DrawMoonSymbol(Graphics& graphics, MoonSymbol symbol, float x, float y);
// On a cleared screen: both symbols on the map and in the panel; the screen
// goes into symbolLayer. Returns whether the Moon waxes (its hour past noon).
bool DrawSunMoonSymbols(Graphics& graphics, const SolarPosition& sun, const MoonEphemeris& moon, CgaMapImages& images);
