// What the command line asks of a run: the display, the directories, the
// clock, the script, and the tools' picture, printed screen and place.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

enum class DisplayKind {
    Window,
    Terminal,
    Headless,
    Web
};
enum class PrintedScreen {
    Almanac,
    Solunar
};

// --position, --zone and --dst: the observer's place for this run only, in
// the settings' own terms. The latitude and longitude are only known to be
// numbers here; the program checks them against its map's limits.
struct CommandLinePlace {
    float latitude = 0, longitude = 0;  // decimal degrees, north and west positive
    float zone = 0;                     // hours west of Greenwich, 0 to under 24
    bool daylightSaving = false;
};

// --listen and --web-view-only, for --display=web.
struct WebListen {
    std::string address = "127.0.0.1";  // numeric: IPv4, or IPv6 without brackets
    std::optional<uint16_t> port;       // none: the program's default port; 0: the kernel chooses
    bool viewOnly = false;
    bool given = false;  // either option was given
};

struct LaunchOptions {
    std::string programName;  // "GVV30" or "GVC30"
    DisplayKind display = DisplayKind::Window;
    bool displayGiven = false;                      // false: window when reachable, else terminal
    bool terminalPixels = true;                     // --terminal-pixels=no: the terminal shows no images
    std::filesystem::path workDir;                  // default: the current directory
    std::optional<double> clockStartSeconds;        // since 0001-01-01 local, see PcClock
    std::optional<std::filesystem::path> script;    // given: the display is headless
    std::optional<std::filesystem::path> render;    // the map's picture to write; headless
    int renderScale = 1;                            // 1 to 8
    std::optional<PrintedScreen> print;             // the screen's text to print; headless
    std::optional<std::pair<int, int>> printMonth;  // month 1-12, year 0-3000; default the chosen month
    std::optional<CommandLinePlace> place;          // given: no settings file is read or written
    WebListen web;
};
