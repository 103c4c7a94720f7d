// The map's solar and lunar values, read from the state's ephemeris.
#include "vga/map_sky.h"

#include "astro/calendar.h"
#include "core/moon_phase_words.h"
#include "core/program_state.h"

namespace {
// Drops everything but day, month and year, as the panel has no use for the time of day.
PanelDate DateOf(double julianDate) {
    const CalendarDate date = CalendarFromJulianDate(julianDate);
    return PanelDate{date.day, date.month, date.year};
}
}  // namespace

MapSky MapSkyOf(const ProgramState& state) {
    const SolarPosition& sun = state.sky.sun;
    const SunEvents& sunrise = state.sky.sunrise;
    const MoonEphemeris& moon = state.sky.moon;
    MapSky sky;
    sky.sunDeclinationDeg = sun.declinationDeg;
    sky.equationOfTimeHours = static_cast<float>(sun.equationOfTimeHours);
    sky.sunRightAscensionHours = sun.rightAscensionHours;
    sky.moonDeclinationDeg = moon.declinationDeg;
    sky.moonRightAscensionHours = moon.rightAscensionHours;
    sky.moonAgeDays = moon.ageDays;
    sky.moonPhasePercent = moon.phasePercent;
    // The word follows the waxing flag alone, so it is set at new and full Moon too; PrintMoonLine
    // leaves it out there.
    sky.moonPhaseWord = PhaseWordUpper(moon.waxing);
    // Only the exact value 1 counts as no rise or set.
    sky.noRiseOrSet = state.sky.noRiseOrSet == 1;
    sky.riseHour = sunrise.riseHour;
    sky.riseMinute = sunrise.riseMinute;
    sky.setHour12 = sunrise.setHour12;
    sky.setMinute = sunrise.setMinute;
    sky.daylightPercent = sunrise.daylightPercent;
    // Stepping the Julian date, not the day number, keeps the two dates consecutive across month
    // and year ends. J = 2451545.0, noon of 1 January 2000, gives 2451544.5 and 2451545.5, the
    // midnights that begin 1 and 2 January.
    sky.earlierDate = DateOf(state.sky.ephemerisJulianDate - 0.5);
    sky.laterDate = DateOf(state.sky.ephemerisJulianDate + 0.5);
    return sky;
}
