// The observer of ProgramState as the astronomy engine takes it.
#pragma once

#include "astro/observer.h"
#include "core/program_state.h"

inline Observer ObserverOf(const ProgramState& state) {
    return {state.latitude, state.longitude, state.zone, state.dstFlag};
}
