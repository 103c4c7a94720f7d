// The map's solar and lunar values, read from the state's ephemeris.
#include "vga/map_sky.h"

#include "astro/calendar.h"
#include "core/program_state.h"

namespace {
PanelDate DateOf(double julianDate) {
    const CalendarDate date = CalendarFromJulianDate(julianDate);
    return PanelDate{date.day, date.month, date.year};
}
}  // namespace

MapSky MapSkyOf(const ProgramState& state) {
    const SunEphemeris& sun = state.sun;
    const MoonEphemeris& moon = state.moon;
    MapSky sky;
    sky.sunDeclinationDeg = sun.declinationDeg;
    sky.equationOfTimeHours = static_cast<float>(sun.equationOfTimeHours);
    sky.sunRightAscensionHours = sun.rightAscensionHours;
    sky.moonDeclinationDeg = moon.declinationDeg;
    sky.moonRightAscensionHours = moon.rightAscensionHours;
    sky.moonAgeDays = moon.ageDays;
    sky.moonPhasePercent = moon.phasePercent;
    sky.moonPhaseWord = moon.phaseWordUpper;
    sky.noRiseOrSet = sun.noRiseOrSet == 1;
    sky.riseHour = sun.riseHour;
    sky.riseMinute = sun.riseMinute;
    sky.setHour12 = sun.setHour12;
    sky.setMinute = sun.setMinute;
    sky.daylightPercent = sun.daylightPercent;
    sky.earlierDate = DateOf(sun.ephemerisJulianDate - 0.5);
    sky.laterDate = DateOf(sun.ephemerisJulianDate + 0.5);
    return sky;
}
