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
    // A polar date shows its condition instead of times: yesterday's values
    // stay rather than being cleared.
    sky.noRiseOrSet = now.sunrise.events ? 0 : 1;
    if (now.sunrise.events) sky.sunrise = *now.sunrise.events;
    if (now.sunrise.previous) sky.previousDay = *now.sunrise.previous;
    return sky;
}

void UpdateEphemeris(Machine& machine, ProgramState& state) {
    ReadChosenClock(machine, state.clock);
    const ChosenHour chosen{state.clock.year, state.clock.month, state.clock.day, state.clock.hour};
    state.sky = UpdatedSky(state.sky, ComputeEphemeris(chosen, ObserverOf(state.observer)));
}
