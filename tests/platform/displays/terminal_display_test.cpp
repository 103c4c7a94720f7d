// The terminal display in a real terminal: the probe program and the two
// programs in tmux (support/tmux_session.h).
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/tmux_session.h"
#include "support/wait_until.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(TerminalDisplay, ShowsTheTextScreenInItsColoursTakesKeysAndMouseAndRestoresOnQuit) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30);
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().substr(0, 22), "          PROBE READY\n");  // 80 columns centred in 100
    std::string coloured = tmux.Screen(true);
    EXPECT_THAT(coloured, HasSubstr("38;2;255;255;85"));  // yellow (14) ...
    EXPECT_THAT(coloured, HasSubstr("48;2;0;0;170"));     // ... on blue (1)

    struct Case {
        const char* tmuxKey;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"Up", "0+72"}, {"Down", "0+80"}, {"Left", "0+75"}, {"Right", "0+77"}, {"Home", "0+71"}, {"End", "0+79"},
        {"PPage", "0+73"}, {"NPage", "0+81"}, {"Enter", "13"}, {"BSpace", "8"}, {"Tab", "9"}, {"Escape", "27"},
        {"x", "120"}, {"Space", "32"}, {"b", "98"},  // b also beeps
    };
    // clang-format on
    for (const auto& c : cases) {
        tmux.Keys({c.tmuxKey});
        EXPECT_TRUE(tmux.WaitFor("LAST KEY: " + std::string(c.shown) + "\n")) << c.tmuxKey << "\n"
                                                                              << tmux.Screen();
    }
    // An xterm SGR mouse report: left button down in column 21, row 3 (the screen's column 11) -> pixel (84, 40)
    // of the 640 x 400 screen.
    tmux.Keys({"-l", "\x1b[<0;21;3M"});
    EXPECT_TRUE(tmux.WaitFor("MOUSE 84 40 1")) << tmux.Screen();

    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
}

TEST(TerminalDisplay, ShowsGraphicsModesAsHalfBlocksInTheirColours) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30);
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    tmux.Keys({"g"});
    ASSERT_TRUE(tmux.WaitFor("\u2580\u2580\u2580\u2580")) << tmux.Screen();
    std::string coloured = tmux.Screen(true);
    // The four quadrants: attributes 1, 2, 4 and 14 of the standard palette.
    for (const char* colour : {"38;2;0;0;170", "38;2;0;170;0", "38;2;170;0;0", "38;2;255;255;85"})
        EXPECT_THAT(coloured, HasSubstr(colour)) << colour;
    // 100 x 30 cells hold a 4:3 picture of 80 x 60 half-block pixels, centred.
    std::istringstream lines(tmux.Screen());
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(
        first, std::string(10, ' ') + [] {
            std::string blocks;
            for (int i = 0; i < 80; ++i) blocks += "\u2580";
            return blocks;
        }());

    tmux.Keys({"c"});
    // CGA palette 1: cyan (the VGA picture's half blocks stand until the CGA one replaces them).
    EXPECT_TRUE(WaitUntil([&] { return tmux.Screen(true).find("38;2;85;255;255") != std::string::npos; })) << tmux.Screen(true);
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
}

TEST(TerminalDisplay, RestoresTheTerminalOnTheErrorPathAndOnSignals) {
    struct Case {
        const char* how;
        std::vector<std::string> keys;
        bool terminate;
        const char* exited;
    };
    const Case cases[] = {
        {"error path", {"e"}, false, "EXITED 1"},
        {"SIGINT", {"C-c"}, false, "EXITED 130"},
        {"SIGTERM", {}, true, "EXITED 143"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TmuxSession tmux(dir, 100, 30);
        ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << c.how << "\n"
                                                 << tmux.Screen();
        if (c.terminate) {
            std::string screen = tmux.Screen();
            size_t at = screen.find("PID ");
            ASSERT_NE(at, std::string::npos) << screen;
            std::string pid = screen.substr(at + 4, screen.find('\n', at) - at - 4);
            RunProcess("/bin/kill", {"-TERM", pid}, dir.Root());
        }
        if (!c.keys.empty()) tmux.Keys(c.keys);
        EXPECT_TRUE(tmux.WaitFor(c.exited)) << c.how << "\n"
                                            << tmux.Screen();
        tmux.ExpectTerminalRestored();
        if (std::string(c.how) == "error path") {
            EXPECT_THAT(tmux.Screen(), HasSubstr("PROBE: PROBE.DAT: the probe's error path"));
        }
    }
}

// While the sign stands instead of the screen, keys would act unseen: they
// are dropped (the mouse too), and only Ctrl-C ends the program.
TEST(TerminalDisplay, SaysSoWhenTheTerminalIsNarrowerThanTheTextScreenAndTakesNoKeysMeanwhile) {
    TempDir dir;
    TmuxSession tmux(dir, 60, 20);
    EXPECT_TRUE(tmux.WaitFor("Terminal too small: need 80 columns, have 60")) << tmux.Screen();
    tmux.Keys({"x", "Space", "q", "Enter"});
    tmux.Keys({"-l", "\x1b[<0;11;3M"});
    // Keys typed before a resize are read no later than in the pass that
    // redraws the sign for it: once the sign names the new width, they are dropped.
    tmux.Tmux({"resize-window", "-x", "61", "-y", "20"});
    EXPECT_TRUE(tmux.WaitFor("Terminal too small: need 80 columns, have 61")) << tmux.Screen();
    tmux.Tmux({"resize-window", "-x", "90", "-y", "26"});
    EXPECT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), HasSubstr("LAST KEY: none\n"));
    EXPECT_THAT(tmux.Screen(), Not(HasSubstr("MOUSE 84 40")));
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();

    TempDir narrow;
    TmuxSession interrupted(narrow, 60, 20);
    ASSERT_TRUE(interrupted.WaitFor("Terminal too small")) << interrupted.Screen();
    interrupted.Keys({"C-c"});
    EXPECT_TRUE(interrupted.WaitFor("EXITED")) << interrupted.Screen();
    interrupted.ExpectTerminalRestored();
}

TEST(TerminalDisplay, GVV30ShowsItsMenusAndQuitsThroughTheExitScreen) {
    TempDir dir;
    TmuxSession tmux(dir, 80, 25, GV_GVV30_PATH);
    // The program starts on the map, drawn in half blocks; ESC leads to the main menu.
    ASSERT_TRUE(tmux.WaitFor("\u2580")) << tmux.Screen();
    tmux.Keys({"Escape"});
    ASSERT_TRUE(tmux.WaitFor("M A I N   M E N U")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), HasSubstr("ENTER  P, C, A, S, Q, or H:"));
    tmux.Keys({"c"});
    EXPECT_TRUE(tmux.WaitFor("C H A N G E")) << tmux.Screen();
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("* * * * * * * *")) << tmux.Screen();
    tmux.Keys({"x"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
}

namespace {

// The process id the probe prints on its text screen.
std::string ProbePid(const TmuxSession& tmux) {
    std::string screen = tmux.Screen();
    size_t at = screen.find("PID ");
    if (at == std::string::npos) return "";
    return screen.substr(at + 4, screen.find('\n', at) - at - 4);
}

}  // namespace

TEST(TerminalDisplay, DropsMouseReportsOutsideTheScreenInEveryMode) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30);
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    struct Case {
        const char* modeKey;
        const char* report;
    };
    // clang-format off
    const Case cases[] = {
        {"t", "\x1b[<0;2147483647;3M"}, {"t", "\x1b[<0;3;2147483647M"}, {"t", "\x1b[<0;101;3M"},
        {"t", "\x1b[<0;3;3M"},  // left of the text screen, centred in 100 columns
        {"g", "\x1b[<0;2147483647;2147483647M"}, {"g", "\x1b[<0;65535;3M"},
        {"c", "\x1b[<0;3;2147483647M"},
    };
    // clang-format on
    for (const auto& c : cases) {
        tmux.Keys({c.modeKey});
        tmux.Keys({"-l", c.report});
        tmux.Keys({"t"});
        // The probe is alive, and the pointer neither moved nor saw a button: the report was dropped.
        ASSERT_TRUE(tmux.WaitFor("LAST KEY: 116\n")) << c.report + 1 << "\n"
                                                     << tmux.Screen();
        EXPECT_THAT(tmux.Screen(), ContainsRegex("MOUSE [0-9]+ [0-9]+ 0\n")) << c.report + 1;
        tmux.Keys({"x"});
        ASSERT_TRUE(tmux.WaitFor("LAST KEY: 120\n")) << tmux.Screen();
    }
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
}

TEST(TerminalDisplay, CtrlZGivesTheTerminalBackAndFgTakesItAgain) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30, GV_PROBE_PATH, "truecolor", TmuxSession::Shell::JobControl);
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    const std::string pid = ProbePid(tmux);
    ASSERT_FALSE(pid.empty()) << tmux.Screen();
    tmux.Keys({"C-z"});
    // Stopped: the shell's screen is back, in its own modes, and the mouse is not reported.
    EXPECT_TRUE(tmux.WaitFor("Stopped")) << tmux.Screen();
    EXPECT_EQ(tmux.Tmux({"display-message", "-p", "#{alternate_on}#{mouse_any_flag}"}).output, "00\n");
    std::string state = RunProcess("/bin/ps", {"-o", "stat=", "-p", pid}, dir.Root()).output;
    EXPECT_EQ(state.substr(0, 1), "T") << state;

    tmux.Line("fg");
    // Continued: the screen is drawn again and ESC acts at once, without Enter.
    EXPECT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    EXPECT_EQ(tmux.Tmux({"display-message", "-p", "#{alternate_on}"}).output, "1\n");
    tmux.Keys({"Escape"});
    EXPECT_TRUE(tmux.WaitFor("LAST KEY: 27\n")) << tmux.Screen();
    tmux.Keys({"q"});
    ASSERT_TRUE(tmux.WaitFor("$ ")) << tmux.Screen();
    tmux.ReportExit();
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
}

TEST(TerminalDisplay, GVV30IsUsableIn80By24WithItsMapTextAsCharacters) {
    TempDir dir;
    TmuxSession tmux(dir, 80, 24, GV_GVV30_PATH);
    // The map's panel text is shown as characters over the half blocks.
    ASSERT_TRUE(tmux.WaitFor("for Main Menu")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("LAT:")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("DAYLIGHT")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor(" 09 10 11 ")) << tmux.Screen();  // the hour labels, turned with the map
    tmux.Keys({"Escape"});
    // A 25-row menu whose last rows are empty fits without a sign.
    ASSERT_TRUE(tmux.WaitFor("ENTER  P, C, A, S, Q, or H:")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("M A I N   M E N U")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), Not(HasSubstr("rows below")));

    // The 43-row almanac: the top, a sign, and the prompt on the last row.
    tmux.Keys({"a"});
    ASSERT_TRUE(tmux.WaitFor("A L M A N A C")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("\u25b2 0 rows above   \u25bc 18 rows below")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("PRESS ANY KEY TO RETURN TO MAIN MENU - - -\n")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), Not(HasSubstr("PHASE OF MOON"))) << tmux.Screen();
    // Down, PgDn and the wheel scroll and do not leave the page.
    struct Case {
        std::vector<std::string> keys;
        const char* sign;
    };
    const Case cases[] = {
        {{"Down"}, "\u25b2 1 rows above   \u25bc 17 rows below"},
        {{"NPage"}, "\u25b2 18 rows above   \u25bc 0 rows below"},
        {{"-l", "\x1b[<64;10;5M"}, "\u25b2 15 rows above   \u25bc 3 rows below"},
        {{"Home"}, "\u25b2 0 rows above   \u25bc 18 rows below"},
    };
    for (const auto& c : cases) {
        tmux.Keys(c.keys);
        EXPECT_TRUE(tmux.WaitFor(c.sign)) << c.sign << "\n"
                                          << tmux.Screen();
    }
    tmux.Keys({"End"});
    EXPECT_TRUE(tmux.WaitFor("PHASE OF MOON")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), Not(HasSubstr("A L M A N A C"))) << tmux.Screen();
    // Any other key is the program's: back to the main menu.
    tmux.Keys({"x"});
    EXPECT_TRUE(tmux.WaitFor("ENTER  P, C, A, S, Q, or H:")) << tmux.Screen();
}

// The terminal is redrawn only where the picture or its words changed: a
// second after a redraw from scratch (a resize away and back), with the clock
// and the blinking mark changed, and an option panel opened and closed, it
// shows what another redraw from scratch shows.
TEST(TerminalDisplay, TheMapKeptUpToDateRowByRowShowsWhatAWholeRedrawShows) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30, GV_GVV30_PATH);
    ASSERT_TRUE(tmux.WaitFor("for Main Menu")) << tmux.Screen();
    tmux.Keys({"m"});
    ASSERT_TRUE(tmux.WaitFor("MAP OPTION KEYS")) << tmux.Screen();
    tmux.Keys({"m"});
    // A resize away and back, each waited for until the panel stands where
    // that size puts it; then what the terminal shows once settled.
    const int homeColumn = tmux.ColumnOf("for Main Menu");
    tmux.Tmux({"resize-window", "-x", "80", "-y", "24"});
    ASSERT_TRUE(WaitUntil([&] { return tmux.ColumnOf("for Main Menu") >= 0; })) << tmux.Screen();
    const int awayColumn = tmux.ColumnOf("for Main Menu");
    ASSERT_NE(awayColumn, homeColumn);
    auto redrawWhole = [&] {
        tmux.Tmux({"resize-window", "-x", "80", "-y", "24"});
        EXPECT_TRUE(WaitUntil([&] { return tmux.ColumnOf("for Main Menu") == awayColumn; })) << tmux.Screen();
        tmux.Tmux({"resize-window", "-x", "100", "-y", "30"});
        EXPECT_TRUE(WaitUntil([&] { return tmux.ColumnOf("for Main Menu") == homeColumn; })) << tmux.Screen();
        return tmux.SettledScreen();
    };
    // The clock as shown (hours, minutes and seconds).
    auto clockOf = [](const std::string& screen) {
        const std::string text = std::regex_replace(screen, std::regex("\x1b\\[[0-9;]*m"), "");
        const std::regex time("[0-9][0-9](:[0-9][0-9])+");
        std::vector<std::string> times;
        for (std::sregex_iterator at(text.begin(), text.end(), time), end; at != end; ++at)
            times.push_back(at->str());
        return times;
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::vector<std::string> redrawnAt = clockOf(redrawWhole());
        EXPECT_TRUE(WaitUntil([&] { return clockOf(tmux.Screen(true)) != redrawnAt; })) << tmux.Screen();
        const std::string kept = tmux.SettledScreen();
        const std::string whole = redrawWhole();
        if (clockOf(kept).empty() || clockOf(kept) != clockOf(whole)) continue;  // a second turned between the two
        EXPECT_EQ(kept, whole);
        return;
    }
    FAIL() << "no two pictures in one second: " << tmux.Screen();
}

TEST(TerminalDisplay, GVC30ShowsItsStrokeFontPanelAsCharacters) {
    TempDir dir;
    TmuxSession tmux(dir, 80, 24, GV_GVC30_PATH);
    for (const char* text : {"DAYLIGHT", "LAT:", "FOR MENU", "SUN:", " 07 08 09 "})
        EXPECT_TRUE(tmux.WaitFor(text)) << text << "\n"
                                        << tmux.Screen();
}

TEST(TerminalDisplay, FallsBackToThe256ColoursWhereColortermPromisesNoMore) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30, GV_PROBE_PATH, "");
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    std::string coloured = tmux.Screen(true);
    EXPECT_THAT(coloured, HasSubstr("38;5;227"));  // yellow (14) ...
    EXPECT_THAT(coloured, HasSubstr("48;5;19"));   // ... on blue (1)
    EXPECT_THAT(coloured, Not(HasSubstr("38;2;")));
    tmux.Keys({"g"});
    ASSERT_TRUE(tmux.WaitFor("\u2580\u2580\u2580\u2580")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(true), Not(HasSubstr("8;2;")));
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
}

TEST(TerminalDisplay, RedrawsAtTheNewSizeWhenTheTerminalIsResized) {
    TempDir dir;
    TmuxSession tmux(dir, 80, 24, GV_GVV30_PATH);
    // Waits for the panel's "for Main Menu" to stand in that column (the panel is redrawn as the clock runs).
    auto menuColumnBecomes = [&](int wanted) {
        int column = -1;
        WaitUntil([&] { return (column = tmux.ColumnOf("for Main Menu")) == wanted; });
        return column;
    };
    EXPECT_EQ(menuColumnBecomes(5), 5) << tmux.Screen();
    tmux.Tmux({"resize-window", "-x", "120", "-y", "40"});
    // 120 x 40 holds a 4:3 picture of 106 columns from column 7: the panel text moves with it,
    // "ESC" in the cell of its first pixel (8) and the rest of its line after it.
    EXPECT_EQ(menuColumnBecomes(12), 12) << tmux.Screen();
    tmux.Keys({"Escape"});
    ASSERT_TRUE(tmux.WaitFor("ENTER  P, C, A, S, Q, or H:")) << tmux.Screen();
    tmux.Keys({"a"});
    // 40 rows hide only the two empty rows above the prompt.
    EXPECT_TRUE(tmux.WaitFor("PHASE OF MOON")) << tmux.Screen();
    EXPECT_TRUE(tmux.WaitFor("0 rows above   \u25bc 2 rows below")) << tmux.Screen();
    tmux.Tmux({"resize-window", "-x", "80", "-y", "24"});
    EXPECT_TRUE(tmux.WaitFor("18 rows below")) << tmux.Screen();
}

namespace {

// The settings of the signal tests: zone lines on (the 11th item).
const char* const ZoneLinesOn = "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,0\n";

// GVV30 in the terminal with its zone lines turned off on the map, the
// change not saved yet (the map saves its options when the program ends),
// then on the main menu: the key has been taken.
void StartGvv30AndTurnOffTheZoneLines(TmuxSession& tmux) {
    ASSERT_TRUE(tmux.WaitFor("for Main Menu")) << tmux.Screen();
    tmux.Keys({"t"});
    tmux.Keys({"Escape"});
    ASSERT_TRUE(tmux.WaitFor("M A I N   M E N U")) << tmux.Screen();
}

}  // namespace

// SIGTERM, SIGHUP and Ctrl-C end GVV30 as closing its window does: what
// the user changed on the map is saved, the terminal is given back, and
// the program ends by the signal.
TEST(TerminalDisplay, EndingSignalsSaveWhatTheUserChangedAndGiveTheTerminalBack) {
    struct Case {
        const char* how;
        const char* signal;  // for kill, or empty: Ctrl-C typed
        const char* exited;
    };
    const Case cases[] = {
        {"SIGTERM", "-TERM", "EXITED 143"},
        {"SIGHUP", "-HUP", "EXITED 129"},
        {"Ctrl-C", "", "EXITED 130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", ZoneLinesOn);
        TmuxSession tmux(dir, 80, 24, GV_GVV30_PATH);
        StartGvv30AndTurnOffTheZoneLines(tmux);
        if (*c.signal)
            RunProcess("/bin/kill", {c.signal, tmux.ProgramPid()}, dir.Root());
        else
            tmux.Keys({"C-c"});
        EXPECT_TRUE(tmux.WaitFor(c.exited)) << tmux.Screen();
        tmux.ExpectTerminalRestored();
        EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT"), "5,41.5,81.7,41,30,81,42,0,0,8,0,1,1,0\r\n");
    }
}

// A second signal while the program saves (here on a disk that hangs, made
// so by the preloaded fault shim) ends it at once, the terminal given back
// and the old settings whole.
TEST(TerminalDisplay, ASecondSignalWhileSavingEndsTheProgramAtOnce) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", ZoneLinesOn);
    TmuxSession tmux(dir, 80, 24,
                     "env LD_PRELOAD=" GV_FAULT_SHIM_PATH " GV_FAULT=stall GV_FAULT_DIR=" + dir.WorkDir().string() +
                         " ASAN_OPTIONS=verify_asan_link_order=0 " GV_GVV30_PATH);
    StartGvv30AndTurnOffTheZoneLines(tmux);
    const std::string pid = tmux.ProgramPid();
    RunProcess("/bin/kill", {"-TERM", pid}, dir.Root());
    // The new settings are written in full before they take the old one's place, where the disk hangs.
    bool saving = false;
    for (int i = 0; i < 200 && !saving; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(dir.WorkDir()))
            saving = saving || entry.path().filename().string().rfind(".gv-write-", 0) == 0;
        if (!saving) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(saving) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(), Not(HasSubstr("EXITED")));
    RunProcess("/bin/kill", {"-TERM", pid}, dir.Root());
    EXPECT_TRUE(tmux.WaitFor("EXITED 143")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
    EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT"), ZoneLinesOn);
}
