// Equinoxes and solstices of a year and the countdown to the next one.
#include "astro/seasons.h"

#include <cmath>

#include "astro/numeric.h"
#include "astro/solar_coordinates.h"

namespace {

struct SeasonEvent {
    double base, yearly, squared, cubed;  // mean instant = base + yearly Y + squared y^2 + cubed y^3
    double targetLongitudeDeg;
    const char* northernName;
    const char* northernText;
    const char* southernName;
    const char* southernText;
};

constexpr SeasonEvent seasonEvents[] = {
    {1721139.2855, 365.2421376, 0.067919, -0.0027879, 0, "Winter",
     "days until beginning of Spring (vernal equinox)", "Summer", "days until beginning of Autumn (vernal equinox)"},
    {1721233.2486, 365.2417284, -0.053018, 0.009332, 90, "Spring",
     "days until beginning of Summer (summer solstice)", "Autumn", "days until beginning of Winter (summer solstice)"},
    {1721325.6978, 365.2425055, -0.126689, 0.0019401, 180, "Summer",
     "days until beginning of Autumn (autumnal equinox)", "Winter",
     "days until beginning of Spring (autumnal equinox)"},
    {1721414.392, 365.2428898, -0.010965, -0.0084885, 270, "Autumn",
     "days until beginning of Winter (winter solstice)", "Spring", "days until beginning of Summer (winter solstice)"},
};

}  // namespace

double SeasonEventJulianDate(int eventIndex, int16_t year, SunEphemeris& sun) {
    const SeasonEvent& event = seasonEvents[eventIndex];
    const double y = year / 1000.0;
    double jd = event.base + event.yearly * year + event.squared * y * y + event.cubed * y * y * y;
    sun.solarCallCount = 0;
    double correction = 0;
    do {
        ComputeSolarCoordinates(jd, sun);
        correction = 58 * std::sin(DegToRad(static_cast<float>(event.targetLongitudeDeg - sun.apparentLongitudeDeg)));
        jd = jd + correction;
    } while (std::fabs(correction) > 0.1 && sun.solarCallCount < 10);
    return jd;
}

void ComputeSeason(int16_t year, float latitudeDeg, double almanacJulianDate, SunEphemeris& sun) {
    double instants[5];
    for (int i = 0; i < 4; ++i) instants[i] = SeasonEventJulianDate(i, year, sun);
    instants[4] = SeasonEventJulianDate(0, static_cast<int16_t>(year + 1), sun);
    int next = 4;
    for (int i = 0; i < 4; ++i) {
        if (instants[i] > almanacJulianDate) {
            next = i;
            break;
        }
    }
    const SeasonEvent& event = seasonEvents[next % 4];
    const bool southern = latitudeDeg < 0;
    sun.seasonName = southern ? event.southernName : event.northernName;
    sun.nextSeasonText = southern ? event.southernText : event.northernText;
    sun.daysUntilNextSeason = static_cast<float>(instants[next] - almanacJulianDate);
}
