// The one place that reads the chosen clock and the observer for the
// astronomy engine and keeps its results in ProgramState.
#include "core/update_ephemeris.h"

#include "astro/instant_ephemeris.h"
#include "core/chosen_clock.h"
#include "core/observer.h"
#include "core/program_state.h"

void UpdateEphemeris(Machine& machine, ProgramState& state) {
    ReadChosenClock(machine, state.clock);
    const ChosenHour chosen{state.clock.year, state.clock.month, state.clock.day, state.clock.hour};
    ComputeEphemeris(chosen, ObserverOf(state.observer), state.sun, state.moon);
}
