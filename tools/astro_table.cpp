// Prints the engine's daily values for one observer and year as CSV, so that
// tools/accuracy.py can compare them with a precise ephemeris.
// Usage: gv_astro_table LATITUDE LONGITUDE ZONE YEAR   (north and west positive,
// zone in hours west of Greenwich, standard time). Each day is computed for
// the chosen hour 12 of local standard time, as the map and almanac would.
#include <cstdio>
#include <cstdlib>

#include "astro/calendar.h"
#include "astro/instant_ephemeris.h"
#include "astro/solunar.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s LATITUDE LONGITUDE ZONE YEAR\n", argv[0]);
        return 2;
    }
    const Observer observer{std::strtof(argv[1], nullptr), std::strtof(argv[2], nullptr),
                            std::strtof(argv[3], nullptr), 0};
    const auto year = static_cast<int16_t>(std::atoi(argv[4]));
    std::printf("year,month,day,utcOffsetHours,ephemerisJulianDate,noRiseOrSet,riseHour,riseMinute,setHour,"
                "setMinute,declinationDeg,equationOfTimeMinutes,moonPhasePercent,moonAgeDays\n");
    const float offsetHours = ZoneOffsetDays(observer.zoneHours, observer.longitudeDeg) * 24;
    SunEphemeris sun;
    MoonEphemeris moon;
    for (int16_t month = 1; month <= 12; ++month) {
        for (int16_t day = 1; day <= MonthLength(month, year); ++day) {
            ComputeEphemeris({year, month, day, 12}, observer, sun, moon);
            std::printf("%d,%d,%d,%g,%.6f,%d,%g,%g,%g,%g,%.4f,%.4f,%.3f,%.4f\n", year, month, day, offsetHours,
                        sun.ephemerisJulianDate, sun.noRiseOrSet == 1 ? 1 : 0, sun.riseHour, sun.riseMinute,
                        sun.setHour, sun.setMinute, sun.declinationDeg, sun.equationOfTimeMinutes,
                        moon.phasePercent, moon.ageDays);
        }
    }
    return 0;
}
