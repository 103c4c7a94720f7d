// Start-up of both editions: a clear text screen, the settings, the mouse
// (VGA), the clock; then the way into the map.
#pragma once
#include <optional>

#include "core/screen.h"
#include "platform/launch_options.h"

// Fills the state from the settings files (or, with a place from the
// command line, from the shipped ones and that place) and returns the first screen.
NextScreen StartUp(Machine& machine, ProgramState& state, const std::optional<CommandLinePlace>& place);
