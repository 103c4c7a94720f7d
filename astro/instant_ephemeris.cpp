// The engine's two entry points: the chosen hour's ephemeris and the almanac's values.
#include "astro/instant_ephemeris.h"

#include "astro/calendar.h"

// Assembles the Sun, Moon, sunrise, season and distance values from the separate models.
// ComputeEphemeris first turns the local hour into one universal instant, using
// observer.zoneOffsetDays, which must already match the zone; ComputeAlmanacValues takes its
// universal instant ready-made.
InstantEphemeris ComputeEphemeris(const ChosenHour& chosen, const Observer& observer) {
    // The 1/48 is half an hour: day 5, hour 6 becomes 5.2708, or 06:30.
    const float dayAndHour = static_cast<float>(chosen.day) + static_cast<float>(chosen.hour) / 24 + 1.0f / 48;
    const double local = JulianDateFromCalendar(dayAndHour, chosen.month, chosen.year);
    InstantEphemeris now;
    now.ephemerisJulianDate = UniversalJulianDate(local, observer.zoneOffsetDays, observer.dstFlag);
    now.sun = ComputeSolarPosition(ComputeSolarCoordinates(now.ephemerisJulianDate));
    now.sunrise = ComputeSunriseSunset(chosen.day, chosen.month, chosen.year, observer);
    // Must come last: it needs the Sun's right ascension and the sunrise search's true longitude.
    now.moon = ComputeMoon(now.ephemerisJulianDate, now.sun.rightAscensionHours, now.sunrise.today.trueLongitude);
    return now;
}

AlmanacValues ComputeAlmanacValues(int16_t year, float latitudeDeg, double almanacJulianDate) {
    return {ComputeSeason(year, latitudeDeg, almanacJulianDate),
            ComputeDistances(ComputeSolarCoordinates(almanacJulianDate))};
}
