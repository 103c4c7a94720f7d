// The engine's two entry points: the chosen hour's ephemeris and the almanac's values.
#include "astro/instant_ephemeris.h"

#include "astro/calendar.h"
#include "astro/moon.h"
#include "astro/seasons.h"
#include "astro/solar_coordinates.h"
#include "astro/sunrise.h"

void ComputeEphemeris(const ChosenHour& chosen, const Observer& observer, SunEphemeris& sun, MoonEphemeris& moon) {
    const float dayAndHour = static_cast<float>(chosen.day) + static_cast<float>(chosen.hour) / 24 + 1.0f / 48;
    const double local = JulianDateFromCalendar(dayAndHour, chosen.month, chosen.year);
    sun.ephemerisJulianDate = UniversalJulianDate(local, observer.zoneHours, observer.longitudeDeg, observer.dstFlag);
    ComputeSolarCoordinates(sun.ephemerisJulianDate, sun);
    ComputeSolarPosition(sun);
    const SunriseSearch search = ComputeSunriseSunset(chosen.day, chosen.month, chosen.year, observer, sun);
    ComputeMoon(sun.ephemerisJulianDate, sun.rightAscensionHours, search.today.trueLongitude, moon);
}

void ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate, SunEphemeris& sun,
                          MoonEphemeris& moon) {
    ComputeSeason(year, latitudeDeg, almanacJulianDate, sun);
    ComputeSolarCoordinates(almanacJulianDate, sun);
    ComputeDistances(sun, moon);
}
