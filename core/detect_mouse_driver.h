// Whether a mouse driver is installed, from its interrupt-vector entry.
#pragma once

class Machine;
struct VgaMapState;

// Sets mouseDriverPresent; without a driver also switches the mouse
// read-out off.
void DetectMouseDriver(Machine& machine, VgaMapState& vgaMap);
