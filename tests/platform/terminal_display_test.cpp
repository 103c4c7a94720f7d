// The terminal display in a real terminal: the probe program runs in a
// detached tmux session; keys go in with send-keys, the screen comes back
// with capture-pane. After the probe ends, the pane's shell reports the exit
// status and whether the terminal is back in canonical (cooked) mode.
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "support/run_program.h"

using testing::HasSubstr;

namespace {

class TmuxSession {
public:
    // Runs program (the probe unless told) with --display=terminal in a session of the given size.
    TmuxSession(const TempDir& dir, int columns, int rows, const std::string& program = GV_PROBE_PATH) : m_dir(dir) {
        static int sessions = 0;
        m_socket = "gv-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
        std::string command = "trap : INT; " + program + " --display=terminal --dir=" +
                              dir.WorkDir().string() + "; echo EXITED $?; stty -a | grep -o -- '-\\?icanon'; sleep 600";
        Tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), command});
    }
    ~TmuxSession() { Tmux({"kill-server"}); }

    RunResult Tmux(std::vector<std::string> args) const {
        args.insert(args.begin(), {"tmux", "-f", "/dev/null", "-L", m_socket});
        return RunProcess("/usr/bin/env", args, m_dir.Root());
    }
    std::string Screen(bool withColours = false) const {
        return withColours ? Tmux({"capture-pane", "-p", "-e"}).output : Tmux({"capture-pane", "-p"}).output;
    }
    // Waits up to 10 s for text to appear; returns whether it did.
    bool WaitFor(const std::string& text) const {
        for (int i = 0; i < 200; ++i) {
            if (Screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Keys(const std::vector<std::string>& keys) const {
        std::vector<std::string> args{"send-keys"};
        args.insert(args.end(), keys.begin(), keys.end());
        Tmux(args);
    }
    // After the probe ended: the terminal is in canonical mode and off the alternate screen.
    void ExpectTerminalRestored() const {
        ASSERT_TRUE(WaitFor("icanon")) << Screen();
        std::istringstream lines(Screen());
        bool canonical = false;
        for (std::string line; std::getline(lines, line);) canonical = canonical || line == "icanon";
        EXPECT_TRUE(canonical) << Screen();
        EXPECT_EQ(Tmux({"display-message", "-p", "#{alternate_on}"}).output, "0\n");
    }

private:
    const TempDir& m_dir;
    std::string m_socket;
};

}  // namespace

TEST(TerminalDisplay, ShowsTheTextScreenInItsColoursTakesKeysAndMouseAndRestoresOnQuit) {
    TempDir dir;
    TmuxSession tmux(dir, 100, 30);
    ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().substr(0, 12), "PROBE READY\n");
    std::string coloured = tmux.Screen(true);
    EXPECT_THAT(coloured, HasSubstr("38;2;255;255;85"));  // yellow (14) ...
    EXPECT_THAT(coloured, HasSubstr("48;2;0;0;170"));     // ... on blue (1)

    struct Case { const char* tmuxKey; const char* shown; };
    const Case cases[] = {
        {"Up", "0+72"}, {"Down", "0+80"}, {"Left", "0+75"}, {"Right", "0+77"}, {"Home", "0+71"}, {"End", "0+79"},
        {"PPage", "0+73"}, {"NPage", "0+81"}, {"Enter", "13"}, {"BSpace", "8"}, {"Tab", "9"}, {"Escape", "27"},
        {"x", "120"}, {"Space", "32"}, {"b", "98"},  // b also beeps
    };
    for (const auto& c : cases) {
        tmux.Keys({c.tmuxKey});
        EXPECT_TRUE(tmux.WaitFor("LAST KEY: " + std::string(c.shown) + "\n")) << c.tmuxKey << "\n" << tmux.Screen();
    }
    // An xterm SGR mouse report: left button down in column 11, row 3 -> pixel (84, 40) of the 640 x 400 screen.
    tmux.Keys({"-l", "\x1b[<0;11;3M"});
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
    EXPECT_EQ(first, std::string(10, ' ') + [] {
        std::string blocks;
        for (int i = 0; i < 80; ++i) blocks += "\u2580";
        return blocks;
    }());

    tmux.Keys({"c"});
    EXPECT_TRUE(tmux.WaitFor("\u2580")) << tmux.Screen();
    EXPECT_THAT(tmux.Screen(true), HasSubstr("38;2;85;255;255"));  // CGA palette 1: cyan
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
    tmux.ExpectTerminalRestored();
}

TEST(TerminalDisplay, RestoresTheTerminalOnTheErrorPathAndOnSignals) {
    struct Case { const char* how; std::vector<std::string> keys; bool terminate; const char* exited; };
    const Case cases[] = {
        {"error path", {"e"}, false, "EXITED 1"},
        {"SIGINT", {"C-c"}, false, "EXITED 130"},
        {"SIGTERM", {}, true, "EXITED 143"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TmuxSession tmux(dir, 100, 30);
        ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << c.how << "\n" << tmux.Screen();
        if (c.terminate) {
            std::string screen = tmux.Screen();
            size_t at = screen.find("PID ");
            ASSERT_NE(at, std::string::npos) << screen;
            std::string pid = screen.substr(at + 4, screen.find('\n', at) - at - 4);
            RunProcess("/bin/kill", {"-TERM", pid}, dir.Root());
        }
        if (!c.keys.empty()) tmux.Keys(c.keys);
        EXPECT_TRUE(tmux.WaitFor(c.exited)) << c.how << "\n" << tmux.Screen();
        tmux.ExpectTerminalRestored();
        if (std::string(c.how) == "error path") {
            EXPECT_THAT(tmux.Screen(), HasSubstr("PROBE: PROBE.DAT: the probe's error path"));
        }
    }
}

TEST(TerminalDisplay, SaysSoWhenTheTerminalIsSmallerThanTheTextScreen) {
    TempDir dir;
    TmuxSession tmux(dir, 60, 20);
    EXPECT_TRUE(tmux.WaitFor("Terminal too small: need 80x25, have 60x20")) << tmux.Screen();
    tmux.Tmux({"resize-window", "-x", "90", "-y", "26"});
    EXPECT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
    tmux.Keys({"q"});
    EXPECT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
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
