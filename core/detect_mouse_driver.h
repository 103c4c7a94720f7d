// Whether a mouse driver is installed, from its interrupt-vector entry.
#pragma once

class Machine;
struct ProgramState;

// Sets mouseDriverPresent; without a driver also switches the mouse
// read-out off.
void DetectMouseDriver(Machine& machine, ProgramState& state);
