// Start-up of both editions: a clear text screen, the settings, the mouse
// (VGA), the clock; then the way into the map.
#pragma once
#include "screens/screen.h"

// Fills the state from the settings files and returns the first screen.
NextScreen StartUp(Machine& machine, ProgramState& state);
