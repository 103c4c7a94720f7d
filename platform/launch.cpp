// The command line of both programs and the machine it asks for: display,
// clock, working and shipped data directories, script.
#include "platform/launch.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/devices/program_error.h"
#include "platform/devices/result.h"
#include "platform/displays/displays.h"
#include "platform/displays/ending_signals.h"
#include "platform/escaped_text.h"
#include "platform/machine.h"
#include "platform/private_directory.h"
#include "platform/script_runner.h"
#include "platform/tool_options.h"
#include "platform/web_options.h"
#include "platform/window_placement_file.h"

namespace fs = std::filesystem;

namespace {

// Turns the command line into a LaunchOptions and builds the Machine it asks for. ParseCommandLine
// comes first and gives either options or an exit status: 0 after help or version, 2 after a
// refusal. CreateMachine takes those options, settles the working and data directories, opens the
// display, and then picks the clock source and the script from the kind of display that was really
// opened. Problems found while parsing are printed and returned as a status, while those met when
// building the machine are thrown as ProgramError.
constexpr const char* VersionNumber = "3.0";
// The tz database's version of the shipped zone files (from its pinned extract).
constexpr const char* TimeZoneDataVersion = GV_TZDATA_VERSION;
// Larger than any buffer of a headless run.
constexpr int LargeBufferBytes = 4 << 20;

void PrintHelp(const std::string& programName) {
    // Each "%*s" with an empty text prints this many blanks, so the further usage lines start
    // under the first option whatever the program's name. A name of 10 letters puts every "[" that
    // opens a line after 7 + 10 + 1 = 18 characters.
    const int indent = static_cast<int>(programName.size());
    // The arguments must keep the order of the format: the name, one pair (indent, "") for each of
    // the six further usage lines, then the port for "%d". A new usage line with "%*s" needs a
    // pair of its own.
    std::printf(
        "Usage: %s [--display=window|terminal|headless|web] [--dir=DIR]\n"
        "       %*s [--terminal-pixels=auto|no]\n"
        "       %*s [--clock=YYYY-MM-DDTHH:MM:SS] [--script=FILE]\n"
        "       %*s [--render=FILE.png [--scale=N]]\n"
        "       %*s [--print=almanac|solunar [--month=M,Y]]\n"
        "       %*s [--position=LAT,LON --zone=Z [--dst]] [--help] [--version]\n"
        "       %*s [--listen=ADDRESS:PORT] [--web-view-only]\n"
        "\n"
        "  --display=window    an SDL window (the default when a graphical display\n"
        "                      is reachable)\n"
        "  --display=terminal  the terminal (the default otherwise)\n"
        "  --display=headless  no display; driven by --script with a virtual clock\n"
        "  --terminal-pixels=no  in the terminal, the map as coloured characters even\n"
        "                      where the terminal shows images (sixel, kitty graphics);\n"
        "                      auto, the default, asks the terminal\n"
        "  --display=web       the screen in a browser: prints the address to open,\n"
        "                      which carries a secret token\n"
        "  --listen=ADDR:PORT  where the web display listens (default 127.0.0.1 and\n"
        "                      port %d; port 0: any free port)\n"
        "  --web-view-only     the browsers only watch: no keys, no pointer\n"
        "  --dir=DIR           the working directory: settings and locations\n"
        "  --clock=...         start the PC clock at this local time (years 1 to 3000)\n"
        "  --script=FILE       the script of a headless run (implies --display=headless;\n"
        "                      without a script a headless run stops at its first wait)\n"
        "  --render=FILE.png   write the map as drawn at its first second, then exit\n"
        "                      (headless); the file is replaced whole, never seen half\n"
        "                      written\n"
        "  --scale=N           enlarge the rendered picture N times (1 to 8)\n"
        "  --print=almanac     print the almanac page as plain text, then exit\n"
        "                      (headless)\n"
        "  --print=solunar     print the solunar table of the chosen month, or of\n"
        "                      --month=M,Y\n"
        "  --position=LAT,LON  with --zone=Z [--dst], for --render and --print only:\n"
        "                      this place (decimal degrees, north and west positive;\n"
        "                      zone in hours west of Greenwich, 0 to under 24) instead\n"
        "                      of the settings file, which is then neither read nor\n"
        "                      written\n"
        "  --help, --version   print this help or the version and exit\n"
        "\n"
        "Files: with --dir, the settings and locations are in DIR. Without it, an\n"
        "installed program keeps its settings and locations in\n"
        "$XDG_CONFIG_HOME/globevigil (by default ~/.config/globevigil), starting from\n"
        "the shipped copies; run from the build tree, it uses the current directory.\n"
        "The map's scratch files stay in the memory of each running copy.\n"
        "Exit status: 0 done, 1 a file could not be read or written, 2 a bad option or\n"
        "script line, or --display=window where no display can be opened, or a\n"
        "terminal that cannot place the cursor, 3 an expect of the script failed.\n",
        programName.c_str(), indent, "", indent, "", indent, "", indent, "", indent, "", indent, "", DefaultWebPort(programName));
}

// Callers return the result directly, so the first problem ends the parsing. The problem often
// quotes the argument as typed, so it is escaped: a line break in it shows as \x0a and the message
// stays on one line.
ParsedCommandLine Refuse(const std::string& programName, const std::string& problem) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", programName.c_str(),
                 EscapedControls(problem, LineBreaks::Escape).c_str(), programName.c_str());
    return {std::nullopt, 2};
}

}  // namespace

// Arguments are taken strictly from left to right, and a repeated option replaces the earlier
// value. "--help --display=tv" prints the help and gives status 0, but "--display=tv --help" is
// refused with status 2 before the help is reached.
ParsedCommandLine ParseCommandLine(const std::string& programName, int argc, char** argv) {
    LaunchOptions options;
    options.programName = programName;
    ToolOptions tool;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            PrintHelp(programName);
            return {std::nullopt, 0};
        }
        if (arg == "--version") {
            std::printf("%s %s\ntime zones: tzdata %s\n", programName.c_str(), VersionNumber, TimeZoneDataVersion);
            return {std::nullopt, 0};
        }
        if (const auto display = OptionValue(arg, "--display")) {
            if (*display == "window") options.display = DisplayKind::Window;
            else if (*display == "terminal") options.display = DisplayKind::Terminal;
            else if (*display == "headless") options.display = DisplayKind::Headless;
            else if (*display == "web") options.display = DisplayKind::Web;
            else return Refuse(programName, "unknown display \"" + std::string(*display) + "\" (window, terminal, headless or web)");
            // Tells a chosen display from the default one: only without a choice may CreateDisplay
            // fall back from a window to the terminal.
            options.displayGiven = true;
        } else if (const auto pixels = OptionValue(arg, "--terminal-pixels")) {
            if (*pixels != "auto" && *pixels != "no")
                return Refuse(programName, "--terminal-pixels: \"" + std::string(*pixels) + "\" is neither auto nor no");
            options.terminalPixels = *pixels == "auto";
        } else if (const auto dir = OptionValue(arg, "--dir")) {
            std::error_code error;
            // An empty workDir means "no --dir" to FileDirectoriesOf, so an empty value is refused
            // here rather than stored. With the error argument a missing path simply counts as no
            // directory and does not throw.
            if (dir->empty() || !fs::is_directory(fs::path(*dir), error))
                return Refuse(programName, "--dir: \"" + std::string(*dir) + "\" is not a directory");
            options.workDir = fs::path(*dir);
        } else if (const auto clock = OptionValue(arg, "--clock")) {
            const std::optional<double> seconds = ParseClockStart(std::string(*clock));
            if (!seconds)
                return Refuse(programName, "--clock: \"" + std::string(*clock) +
                                               "\" is not a time YYYY-MM-DDTHH:MM:SS of the years 1 to 3000");
            options.clockStartSeconds = seconds;
        } else if (const auto script = OptionValue(arg, "--script")) {
            std::error_code error;
            if (script->empty()) return Refuse(programName, "--script needs a file");
            // Only a directory is refused at this point. A script that does not exist passes, and
            // is left to ScriptRunner::FromFile when the machine is made.
            if (fs::is_directory(fs::path(*script), error))
                return Refuse(programName, "--script: \"" + std::string(*script) + "\" is a directory, not a script");
            options.script = fs::path(*script);
        } else if (const auto listen = OptionValue(arg, "--listen")) {
            Result<std::pair<std::string, uint16_t>> address = ParseListenAddress(*listen);
            if (!address.HasValue()) return Refuse(programName, address.Reason());
            std::tie(options.web.address, options.web.port) = std::move(address).Value();
            // Remembers that an option of the web display was seen, so that the check after the
            // loop works in whatever order the options came.
            options.web.given = true;
        } else if (arg == "--web-view-only") {
            options.web.viewOnly = true;
            options.web.given = true;
        } else if (const Result<void> read = ParseToolOption(arg, tool); !read.HasValue()) {
            return Refuse(programName, read.Reason());
        }
    }
    // Checked only once all arguments are read, because --display=web may stand after --listen.
    if (options.web.given && options.display != DisplayKind::Web)
        return Refuse(programName, "--listen and --web-view-only go with --display=web");
    // The options are moved away here and come back, perhaps changed, two lines below; nothing may
    // read them in between, which is why the refusal uses programName. This must come before the
    // script check, which looks at the display in the combined options.
    Result<LaunchOptions> combined = CombineToolOptions(tool, std::move(options));
    if (!combined.HasValue()) return Refuse(programName, combined.Reason());
    options = std::move(combined).Value();
    // A script alone selects the headless display; beside an explicit choice of another one it is
    // refused.
    if (options.script) {
        if (options.displayGiven && options.display != DisplayKind::Headless)
            return Refuse(programName, "--script runs only with --display=headless");
        options.display = DisplayKind::Headless;
        options.displayGiven = true;
    }
    return {options, 0};
}

namespace {

// PREFIX/share/globevigil when this program is an installed PREFIX/bin one.
std::optional<fs::path> InstalledDataDir() {
    std::error_code error;
    // The link names the running executable itself, so neither the current directory nor the way
    // the program was called matters. /opt/x/bin/prog leads to /opt/x/share/globevigil.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error && exe.parent_path().filename() == "bin") {
        fs::path installed = exe.parent_path().parent_path() / "share" / "globevigil";
        // The data directory must exist too: a program that merely lies in some directory called
        // "bin" does not count as installed. FileDirectoriesOf relies on the same answer to decide
        // where the settings go.
        if (fs::is_directory(installed, error)) return installed;
    }
    return std::nullopt;
}

// The shipped data: beside an installed program, otherwise the build tree's data directory.
fs::path ShippedDataDir() {
    if (std::optional<fs::path> installed = InstalledDataDir()) return *installed;
    std::error_code error;
    // The build tree's data is taken only while that directory exists. The configured install
    // directory is the last resort and is returned without a look at it.
    if (fs::is_directory(GV_BUILD_DATA_DIR, error)) return GV_BUILD_DATA_DIR;
    return GV_INSTALL_DATA_DIR;
}

// DIR/globevigil of a base directory variable, or HOME/fallback/globevigil
// when it is unset, empty or relative (as the base directory rules say).
struct UserDirectory {
    fs::path path;
    bool homeMissing = false;  // under a HOME that does not exist
};
UserDirectory UserBaseDirectory(const char* variable, const char* fallbackUnderHome) {
    const char* base = std::getenv(variable);
    // An empty value is not an absolute path, so this one test covers empty and relative values.
    // With the variable at /srv/c the result is /srv/c/globevigil; with it unset, HOME=/home/u and
    // the fallback ".config" it is /home/u/.config/globevigil. homeMissing stays false here, since
    // HOME plays no part.
    if (base && fs::path(base).is_absolute()) return {fs::path(base) / "globevigil"};
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute())
        throw ProgramError(std::string("neither ") + variable + " nor HOME names a directory for the program's files; give --dir");
    std::error_code error;
    // A HOME that does not exist is reported to the caller instead of being created later along
    // with the directories below it.
    return {fs::path(home) / fallbackUnderHome / "globevigil", !fs::is_directory(home, error)};
}

// Makes missing parents as well. A directory that already exists is no error, so this can run at
// every start.
void MakeDirectory(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir)) throw ProgramError(dir.string() + ": cannot make the directory: " + error.message());
}

// Where the settings are, as the user would write it: HOME as "~".
SettingsPlace SettingsPlaceOf(const FileDirectories& dirs) {
    // With --dir, or when run from the build tree, there is no user directory to tell of, and the
    // default place is returned.
    if (!dirs.userDirectories) return {};
    // This must be tested before the folder is used: by now CreateMachine has put the private
    // directory's path into dirs.work, and that is not a place where settings are kept.
    if (!dirs.notKept.empty()) return {{}, false};
    std::string folder = dirs.work.string();
    const char* home = std::getenv("HOME");
    // The slash is part of the comparison so that HOME=/home/u does not match /home/user2. The cut
    // leaves the slash in place: /home/u/.config/globevigil becomes ~/.config/globevigil.
    if (home && *home && folder.rfind(std::string(home) + "/", 0) == 0) folder = "~" + folder.substr(std::strlen(home));
    return {folder, true};
}

// For problems the run survives: unlike Refuse it gives no status and no hint at the help.
void PrintProblem(const std::string& programName, const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), EscapedControls(problem, LineBreaks::Escape).c_str());
}

// The window's placement of the last run, read from beside the settings, and
// the keeping of this run's there as the window closes. A file that cannot
// be read is refused, said, and replaced; one that cannot be written is said.
WindowMemory WindowMemoryIn(const LaunchOptions& options, const fs::path& workDir, const fs::path& dataDir) {
    const std::string name = WindowPlacementFileName(options.programName);
    WindowMemory memory;
    const Result<std::optional<WindowPlacement>> read = ReadWindowPlacement(FileSystem(workDir, dataDir), name);
    // A successful read may still hold no placement; then remembered stays empty and nothing is
    // said. Only a failed read is printed.
    if (read.HasValue())
        memory.remembered = read.Value();
    else
        PrintProblem(options.programName, read.Reason() + "; the window opens at its first size");
    // Everything is captured by value, because the function is called as the window closes, long
    // after this function's locals are gone.
    memory.keep = [programName = options.programName, workDir, dataDir, name,
                   remembered = memory.remembered](const WindowPlacement& placement) {
        // An unchanged placement costs no write. When nothing was remembered, the comparison is
        // false and the placement is written.
        if (placement == remembered) return;
        try {
            // The function makes a FileSystem of its own, as the one in CreateMachine is moved
            // into the machine.
            FileSystem files(workDir, dataDir);
            WriteWindowPlacement(files, name, placement);
        } catch (const ProgramError& error) {
            // The error stops here, so a failed write does not disturb the closing of the window.
            PrintProblem(programName, std::string(error.what()) + "; the window's placement is not kept");
        }
    };
    return memory;
}

// windowMemory: the window's placement, for a window only.
std::unique_ptr<Display> CreateDisplay(const LaunchOptions& options, DisplayKind& kind,
                                       const std::function<WindowMemory()>& windowMemory) {
    // kind tells the caller which display was opened, which may differ from the one in the
    // options.
    kind = options.display;
    if (kind == DisplayKind::Headless) return CreateHeadlessDisplay();
    // A port of 0 given with --listen is a value and is kept; the program's default applies only
    // when no port was given.
    if (kind == DisplayKind::Web)
        return CreateWebDisplay({options.programName, options.web.address,
                                 options.web.port.value_or(DefaultWebPort(options.programName)), options.web.viewOnly});
    if (kind == DisplayKind::Window || !options.displayGiven) {
        // An explicit request is always tried, even if no graphical display is named, so that the
        // user gets the reason for the failure.
        if (options.displayGiven || GraphicalDisplayNamed()) {
            try {
                // windowMemory is called only here, so the placement file is not read for the
                // other displays. If no display was asked for, a ProgramError from this line is
                // dropped and the terminal is used instead; otherwise it is thrown again with
                // status 2.
                return CreateWindowDisplay(options.programName, windowMemory());
            } catch (const ProgramError& error) {
                // Asked for a window: say why there is none.
                if (options.displayGiven)
                    throw ProgramError(std::string("--display=window: no display can be opened (") + error.what() + ")", 2);
            }
        }
        kind = DisplayKind::Terminal;
    }
    return CreateTerminalDisplay(options.terminalPixels ? TerminalImages::WhereShown : TerminalImages::Never);
}

}  // namespace

void EndByEndingSignal() { EndByCaughtSignal(); }

// Decides without creating anything. --dir wins, then the current directory for a program that is
// not installed, then the user's configuration directory. An empty work path together with a
// notKept text asks CreateMachine for a private directory.
FileDirectories FileDirectoriesOf(const LaunchOptions& options) {
    if (!options.workDir.empty()) return {options.workDir, false, {}};
    if (!InstalledDataDir()) return {fs::current_path(), false, {}};
    const UserDirectory config = UserBaseDirectory("XDG_CONFIG_HOME", ".config");
    if (!config.homeMissing) return {config.path, true, {}};
    // HOME is certainly set here: homeMissing can be true only after UserBaseDirectory has found
    // it to be an absolute path.
    return {{}, true, "the settings cannot be kept in " + config.path.string() + " (" + std::getenv("HOME") + " does not exist); this run starts afresh and keeps no change"};
}

// The order matters: dirs.work must be final before the FileSystem and the window's memory are
// made from it, and the display must be open before the clock and the script are chosen.
std::unique_ptr<Machine> CreateMachine(const LaunchOptions& options) {
    FileDirectories dirs = FileDirectoriesOf(options);
    const fs::path dataDir = ShippedDataDir();
    std::unique_ptr<PrivateDirectory> privateDir;
    if (dirs.work.empty()) {
        privateDir = std::make_unique<PrivateDirectory>();
        dirs.work = privateDir->Path();
    }
    // A place given on the command line replaces the settings file, so no directory is made for
    // it. A --dir directory was already found to exist by ParseCommandLine.
    if (dirs.userDirectories && !options.place) MakeDirectory(dirs.work);
    FileSystem files(dirs.work, dataDir);
    // -1 stands for "no --clock given".
    double clockStart = options.clockStartSeconds.value_or(-1);

    // The window's placement is kept where the settings are, when they are.
    const bool keepsFiles = !privateDir && !options.place;
    DisplayKind kind;
    std::unique_ptr<Display> display = CreateDisplay(options, kind, [&] {
        // Without kept files the memory is empty: no placement to restore and no function to store
        // one.
        return keepsFiles ? WindowMemoryIn(options, dirs.work, dataDir) : WindowMemory{};
    });
    std::unique_ptr<ScriptRunner> script;
    PcClock::Source clockSource = PcClock::Source::System;
    if (kind == DisplayKind::Headless) {
        // A headless run's few large buffers (display memory, the frame,
        // the compressor's tables) come from the heap and are used again
        // there once freed, not each mapped fresh from the system and handed
        // back: every page the system hands out costs a fault.
        ::mallopt(M_MMAP_THRESHOLD, LargeBufferBytes);
        ::mallopt(M_TRIM_THRESHOLD, 4 * LargeBufferBytes);
        // Without a script the runner gets an empty one, so a headless machine still has something
        // to drive it.
        script = options.script ? ScriptRunner::FromFile(*options.script)
                                : std::make_unique<ScriptRunner>("(no script)", "");
        clockSource = PcClock::Source::Virtual;
    }
    auto machine = std::make_unique<Machine>(std::move(display), PcClock(clockSource, clockStart), std::move(files),
                                             std::move(script));
    machine->SetSettingsPlace(SettingsPlaceOf(dirs));
    // The machine takes over the private directory, which has to last as long as the files in it
    // are used; left in the local pointer, it would end with this function.
    if (privateDir) machine->KeepUntilTheEnd(std::move(privateDir));
    // Every display but the terminal counts as having a mouse; the terminal is asked, and only
    // when it is the display in use.
    machine->MouseDriver().SetDriverInstalled(kind != DisplayKind::Terminal || TerminalReportsMouse());
    return machine;
}
