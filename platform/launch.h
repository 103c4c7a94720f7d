// The command line shared by both programs and the machine it asks for:
//   PROGRAM [--display=window|terminal|headless|web] [--dir=DIR]
//           [--clock=YYYY-MM-DDTHH:MM:SS] [--script=FILE]
//           [--render=FILE.png [--scale=N]] [--print=almanac|solunar [--month=M,Y]]
//           [--position=LAT,LON --zone=Z [--dst]] [--help] [--version]
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/launch_options.h"

class Machine;

struct ParsedCommandLine {
    std::optional<LaunchOptions> options;  // empty: exit with exitStatus
    int exitStatus = 0;                    // 0 after --help/--version, 2 on a bad option
};

// Prints help, version or the error itself.
ParsedCommandLine ParseCommandLine(const std::string& programName, int argc, char** argv);

// Where a run keeps its settings and locations (the map's scratch files stay
// in memory). With --dir, in DIR; a program run from the build tree uses the
// current directory. An installed program (PREFIX/bin beside
// PREFIX/share/globevigil) writes nothing where it was started: its files are
// in $XDG_CONFIG_HOME/globevigil (default ~/.config/globevigil), seeded from
// the shipped copies at the first start. A HOME that does not exist is never
// made: the files are then in a private temporary folder of the run (work is
// empty here), so they are not kept at all, and notKept says where they would
// have been. Throws ProgramError when neither the variable nor HOME names a
// directory.
struct FileDirectories {
    std::filesystem::path work;    // the virtual PC's working directory
    bool userDirectories = false;  // the user's base directory of an installed program
    std::string notKept;           // why the settings cannot be kept, and where; empty when they can
};
FileDirectories FileDirectoriesOf(const LaunchOptions& options);

// After a run that SIGINT, SIGTERM or SIGHUP asked to end (what the user
// changed saved, the display put back): ends the process by that signal, so
// that its parent sees how it ended. Returns when none came.
void EndByEndingSignal();

// The machine with its display, clock, files (working directory and the
// shipped data directory; the user's directory made when missing, but not
// for --position) and, for headless runs, the script. Without
// --display: a window when DISPLAY or WAYLAND_DISPLAY names a display that
// opens, otherwise the terminal. Headless runs use the virtual clock (from
// --clock, else the observer's local time now: the system's UTC on the
// settings' zone, never its time zone); without --script the script is empty,
// so the run stops at its first idle point. The shipped data directory is
// PREFIX/share/globevigil beside an installed PREFIX/bin program, otherwise
// the build tree's data/. Throws ProgramError when the display or the script
// cannot be set up (status 2 when --display=window finds no display).
std::unique_ptr<Machine> CreateMachine(const LaunchOptions& options);
