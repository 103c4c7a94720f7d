// Start-up of both editions: a clear text screen, the settings, the mouse
// (VGA), the clock; then the way into the map.
#pragma once
#include <optional>

#include "core/program_state.h"
#include "core/screen.h"
#include "platform/launch_options.h"

// Fills the state from the settings files (or, with a place from the
// command line, from the shipped ones and that place; at a first start with
// the place of the system's time zone, from the files and that place) and
// returns the first screen.
NextScreen StartUp(Machine& machine, ProgramState& state, const std::optional<CommandLinePlace>& place,
                   const std::optional<CommandLinePlace>& firstStartPlace);

// The place of an interactive first start (no settings file of the
// edition's own yet, no --position, not headless): that of the system's time
// zone, when it has one the edition's map takes. Headless runs never read
// the system's zone, so what they show does not depend on the machine.
std::optional<CommandLinePlace> FirstStartPlace(const LaunchOptions& options, const Machine& machine, Edition edition);
