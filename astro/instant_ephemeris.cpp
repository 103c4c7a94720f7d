// The engine's two entry points: the chosen hour's ephemeris and the almanac's values.
#include "astro/instant_ephemeris.h"

#include "astro/calendar.h"
#include "astro/solar_coordinates.h"
#include "astro/sunrise.h"

void ComputeEphemeris(const ChosenHour& chosen, const Observer& observer, SunEphemeris& sun, MoonEphemeris& moon) {
    const float dayAndHour = static_cast<float>(chosen.day) + static_cast<float>(chosen.hour) / 24 + 1.0f / 48;
    const double local = JulianDateFromCalendar(dayAndHour, chosen.month, chosen.year);
    sun.ephemerisJulianDate = UniversalJulianDate(local, observer.zoneHours, observer.longitudeDeg, observer.dstFlag);
    const SolarPosition position = ComputeSolarPosition(ComputeSolarCoordinates(sun.ephemerisJulianDate));
    sun.rightAscensionHours = position.rightAscensionHours;
    sun.declinationDeg = position.declinationDeg;
    sun.equationOfTimeMinutes = position.equationOfTimeMinutes;
    sun.equationOfTimeHours = position.equationOfTimeHours;
    const SunriseSearch search = ComputeSunriseSunset(chosen.day, chosen.month, chosen.year, observer, sun);
    ComputeMoon(sun.ephemerisJulianDate, sun.rightAscensionHours, search.today.trueLongitude, moon);
}

AlmanacValues ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate) {
    return {ComputeSeason(year, latitudeDeg, almanacJulianDate),
            ComputeDistances(ComputeSolarCoordinates(almanacJulianDate))};
}
