// Equinoxes and solstices of a year and the countdown to the next one.
#include "astro/seasons.h"

#include <cmath>

#include "astro/numeric.h"
#include "astro/solar_coordinates.h"

namespace {

// Finds the instants of the equinoxes and solstices and measures the days from a given instant to
// the next one. A table row supplies a starting date and the solar longitude to reach;
// SeasonEventJulianDate refines that date against ComputeSolarCoordinates, and ComputeSeason runs
// the search for five consecutive events and picks the first later one.
struct MeanInstant {
    double base, yearly, squared, cubed;  // mean instant = base + yearly Y + squared y^2 + cubed y^3
    double targetLongitudeDeg;
};

// Indexed by the numeric value of SeasonEvent, so the rows must keep the enum's order.
constexpr MeanInstant meanInstants[] = {
    {1721139.2855, 365.2421376, 0.067919, -0.0027879, 0},
    {1721233.2486, 365.2417284, -0.053018, 0.009332, 90},
    {1721325.6978, 365.2425055, -0.126689, 0.0019401, 180},
    {1721414.392, 365.2428898, -0.010965, -0.0084885, 270},
};

constexpr int16_t MaxSolarCalls = 10;

}  // namespace

SeasonEventInstant SeasonEventJulianDate(SeasonEvent event, int16_t year) {
    const MeanInstant& mean = meanInstants[static_cast<int>(event)];
    // The squared and cubed terms take thousands of years (1990 gives 1.99), the linear term the
    // year itself.
    const double y = year / 1000.0;
    SeasonEventInstant instant;
    double jd = mean.base + mean.yearly * year + mean.squared * y * y + mean.cubed * y * y * y;
    double correction = 0;
    do {
        const SolarCoordinates sun = ComputeSolarCoordinates(jd);
        ++instant.solarCallCount;
        // The sine drops whole turns, so the unreduced longitude needs no folding, and its sign
        // gives the direction: a Sun one degree short moves the date about 1.01 days forward.
        correction = 58 * std::sin(DegToRad(static_cast<float>(mean.targetLongitudeDeg - sun.apparentLongitudeDeg)));
        jd = jd + correction;
    } while (std::fabs(correction) > 0.1 && instant.solarCallCount < MaxSolarCalls);
    instant.julianDate = jd;
    return instant;
}

Season ComputeSeason(int16_t year, float latitudeDeg, double almanacJulianDate) {
    constexpr SeasonEvent events[] = {SeasonEvent::MarchEquinox, SeasonEvent::JuneSolstice,
                                      SeasonEvent::SeptemberEquinox, SeasonEvent::DecemberSolstice};
    Season season;
    season.hemisphere = latitudeDeg < 0 ? Hemisphere::Southern : Hemisphere::Northern;
    double instants[5];
    for (int i = 0; i < 4; ++i) instants[i] = SeasonEventJulianDate(events[i], year).julianDate;
    // A date after the December solstice needs next year's March equinox.
    instants[4] = SeasonEventJulianDate(SeasonEvent::MarchEquinox, static_cast<int16_t>(year + 1)).julianDate;
    int next = 4;
    for (int i = 0; i < 4; ++i) {
        // Strictly later: an event exactly at the given instant counts as past.
        if (instants[i] > almanacJulianDate) {
            next = i;
            break;
        }
    }
    // Index 4 wraps to 0, the March equinox again.
    season.nextEvent = events[next % 4];
    season.daysUntilNextSeason = static_cast<float>(instants[next] - almanacJulianDate);
    return season;
}
