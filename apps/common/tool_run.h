// The programs as command-line tools: a run of --render or --print is a
// headless run whose script the program makes itself.
#pragma once
#include <memory>
#include <string>

#include "core/program_state.h"
#include "platform/devices/result.h"
#include "platform/launch_options.h"
#include "platform/script_runner.h"

// Checks that this edition's map can show the place of --position (the
// limits of the position form); refuses, saying why, when it cannot.
Result<void> CheckPlace(Edition edition, const CommandLinePlace& place);

// The actions of a run of --render or --print, once the settings are read:
// a picture of the map as first drawn; or from the map to the main menu and
// the almanac page, or the solunar table of --month (default the chosen
// month), whose text is printed. Null when neither option was given.
std::unique_ptr<ScriptRunner> ToolRunScript(const LaunchOptions& options, const ProgramState& state);
