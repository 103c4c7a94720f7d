// The one place that reads the chosen clock and the observer for the
// astronomy engine and keeps its results in ProgramState.
#include "core/update_ephemeris.h"

#include "core/chosen_clock.h"
#include "core/observer.h"
#include "core/program_state.h"

Sky UpdatedSky(const Sky& before, const InstantEphemeris& now) {
    Sky sky = before;
    sky.ephemerisJulianDate = now.ephemerisJulianDate;
    sky.sun = now.sun;
    sky.moon = now.moon;
    if (now.sunrise.events) {
        sky.noRiseOrSet = 0;
        sky.sunrise = *now.sunrise.events;
    } else {
        // The Sun neither rises nor sets on the chosen date: the screens show
        // the polar condition, and the sunrise values of the last date that
        // had them stay as they were.
        sky.noRiseOrSet = 1;
    }
    // The change since yesterday counts from the day the search settled on
    // (SunriseSearch::previous); with none, the last one stays.
    if (now.sunrise.previous) sky.previousDay = *now.sunrise.previous;
    return sky;
}

void UpdateEphemeris(Machine& machine, ProgramState& state) {
    ReadChosenClock(machine, state.clock);
    const ChosenHour chosen{state.clock.year, state.clock.month, state.clock.day, state.clock.hour};
    state.sky = UpdatedSky(state.sky, ComputeEphemeris(chosen, ObserverOf(state.observer)));
}
