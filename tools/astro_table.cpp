// Prints the engine's daily values for one observer as CSV, so that
// tools/accuracy.py can compare them with a precise ephemeris.
// Usage: gv_astro_table LATITUDE LONGITUDE ZONE FIRST_YEAR [LAST_YEAR [STEP_DAYS]]
// (north and west positive, zone in hours west of Greenwich, standard time):
// every STEP_DAYS-th day (default every day) from 1 January of FIRST_YEAR to
// the end of LAST_YEAR (default FIRST_YEAR). Each day is computed for the
// chosen hour 12 of local standard time, as the map and almanac would.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "astro/calendar.h"
#include "astro/instant_ephemeris.h"
#include "astro/solunar.h"

int main(int argc, char** argv) {
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE FIRST_YEAR [LAST_YEAR [STEP_DAYS]]\n", argv[0]);
        return 2;
    }
    Observer observer{std::strtof(argv[1], nullptr), std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr)};
    // No system clock here: the longitude says which day the zone's time belongs to.
    observer.zoneOffsetDays = ZoneOffsetDays(
        observer.zoneHours, ZoneSideOf(observer.zoneHours, observer.dstFlag, observer.longitudeDeg, std::nullopt));
    const auto firstYear = static_cast<int16_t>(std::atoi(argv[4]));
    const auto lastYear = argc > 5 ? static_cast<int16_t>(std::atoi(argv[5])) : firstYear;
    const int step = argc > 6 ? std::atoi(argv[6]) : 1;
    if (lastYear < firstYear || step < 1) {
        std::fprintf(stderr, "%s: LAST_YEAR before FIRST_YEAR, or STEP_DAYS below 1\n", argv[0]);
        return 2;
    }
    std::printf(
        "year,month,day,utcOffsetHours,ephemerisJulianDate,noRiseOrSet,riseHour,riseMinute,setHour,"
        "setMinute,declinationDeg,equationOfTimeMinutes,moonPhasePercent,moonAgeDays\n");
    const float offsetHours = observer.zoneOffsetDays * 24;
    // A day without sunrise and sunset prints the times of the last day that had them.
    SunEvents shown;
    int dayNumber = 0;
    for (int16_t year = firstYear; year <= lastYear; ++year) {
        for (int16_t month = 1; month <= 12; ++month) {
            for (int16_t day = 1; day <= MonthLength(month, year); ++day) {
                if (dayNumber++ % step != 0) continue;
                const InstantEphemeris now = ComputeEphemeris({year, month, day, 12}, observer);
                if (now.sunrise.events) shown = *now.sunrise.events;
                std::printf("%d,%d,%d,%g,%.6f,%d,%g,%g,%g,%g,%.4f,%.4f,%.3f,%.4f\n", year, month, day,
                            offsetHours, now.ephemerisJulianDate, now.sunrise.events ? 0 : 1, shown.riseHour,
                            shown.riseMinute, shown.setHour, shown.setMinute, now.sun.declinationDeg,
                            now.sun.equationOfTimeMinutes, now.moon.phasePercent, now.moon.ageDays);
            }
        }
    }
    return 0;
}
