// Brings the chosen clock and the solar and lunar values of ProgramState up
// to date for the present settings.
#pragma once

class Machine;
struct ProgramState;

void UpdateEphemeris(Machine& machine, ProgramState& state);
