// The programs as command-line tools: a run of --render or --print is a
// headless run whose script the program makes itself.
#pragma once
#include <memory>
#include <string>

#include "core/program_state.h"
#include "platform/launch_options.h"
#include "platform/script_runner.h"

// Why the place of --position cannot be shown by this edition's map (the
// limits of the position form), or empty when it can.
std::string PlaceRefusal(Edition edition, const CommandLinePlace& place);

// The actions of a run of --render or --print, once the settings are read:
// a picture of the map as first drawn; or from the map to the main menu and
// the almanac page, or the solunar table of --month (default the chosen
// month), whose text is printed. Null when neither option was given.
std::unique_ptr<ScriptRunner> ToolRunScript(const LaunchOptions& options, const ProgramState& state);
