// Brings the chosen clock and the sky of ProgramState up to date for the
// present settings.
#pragma once

#include "astro/instant_ephemeris.h"
#include "core/sky.h"

class Machine;
struct ProgramState;

// The sky after an update that computed now. On a date when the Sun neither
// rises nor sets, the sunrise times of the last date that had them are kept.
Sky UpdatedSky(const Sky& before, const InstantEphemeris& now);

void UpdateEphemeris(Machine& machine, ProgramState& state);
