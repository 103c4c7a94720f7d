// What the terminal display writes for the terminal TERM names: nothing at
// all where it cannot place the cursor, colours within what the terminal
// has, mouse reports only where it has a mouse and as the screen needs them.
// The programs run in tmux with fake terminal descriptions
// (support/fake_terminfo.h); the bytes they write are recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/fake_terminfo.h"
#include "support/file_fixtures.h"
#include "support/tmux_session.h"
#include "support/wait_until.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The parameters of every SGR sequence ("ESC [ 38 ; 5 ; 227 m" -> 38, 5, 227).
std::vector<std::vector<int>> SgrParameters(const std::string& bytes) {
    std::vector<std::vector<int>> sequences;
    const std::regex sgr("\x1b\\[([0-9;]*)m");
    for (std::sregex_iterator at(bytes.begin(), bytes.end(), sgr), end; at != end; ++at) {
        std::vector<int> numbers;
        std::istringstream parts((*at)[1].str());
        for (std::string part; std::getline(parts, part, ';');) numbers.push_back(part.empty() ? 0 : std::stoi(part));
        sequences.push_back(numbers);
    }
    return sequences;
}

// Whether every SGR sequence sets only what a terminal of that many colours shows.
bool WithinColours(const std::vector<int>& sgr, int colours) {
    if (sgr == std::vector<int>{0}) return true;
    if (colours == 256) return sgr.size() == 3 && (sgr[0] == 38 || sgr[0] == 48) && sgr[1] == 5 && sgr[2] >= 16 && sgr[2] <= 255;
    if (sgr.size() != 1) return false;
    const int code = sgr[0];
    const bool basic = (code >= 30 && code <= 37) || (code >= 40 && code <= 47);
    const bool bright = (code >= 90 && code <= 97) || (code >= 100 && code <= 107);
    return basic || (colours == 16 && bright);
}

// The setting of a session that names a fake description.
TmuxSession::Extras Terminal(const FakeTerminfo& terminfo, const std::string& term, const std::filesystem::path& record) {
    return {"export TERMINFO=" + terminfo.Directory() + " TERM=" + term, record};
}

}  // namespace

TEST(TerminalModes, RefusesATerminalThatCannotPlaceTheCursorBeforeWritingAnything) {
    const FakeTerminfo terminfo;
    struct Case {
        const char* setup;
        const char* why;
    };
    const Case cases[] = {
        {"export TERM=gv-nocup", "TERM=gv-nocup cannot place the cursor"},
        {"unset TERM", "TERM is not set"},
        {"export TERM=gv-unknown", "no terminfo description of TERM=gv-unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        TempDir dir;
        const std::filesystem::path record = dir.Root() / "written";
        TmuxSession tmux(dir, 200, 24, GV_GVV30_PATH, "truecolor", TmuxSession::Shell::Plain,
                         {"export TERMINFO=" + terminfo.Directory() + "; " + c.setup, record});
        ASSERT_TRUE(tmux.WaitFor("EXITED 2")) << tmux.Screen();
        const std::string written = ReadFile(record);
        const std::string before = written.substr(0, written.find("EXITED"));
        EXPECT_THAT(before, HasSubstr(c.why));
        EXPECT_THAT(before, HasSubstr("GVV30: "));
        EXPECT_THAT(before, HasSubstr("--print "));
        EXPECT_THAT(before, HasSubstr("--render "));
        EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 1) << before;
        EXPECT_EQ(written.find('\x1b'), std::string::npos) << written;
    }
}

TEST(TerminalModes, WritesOnlyTheColoursMouseModesAndScreensTheTerminalHas) {
    const FakeTerminfo terminfo;
    struct Case {
        const char* term;
        int colours;
        bool mouse, alternateScreen, cursorShapes;
    };
    const Case cases[] = {
        {"gv-8", 8, false, false, false},
        {"gv-16", 16, true, true, false},
        {"gv-256", 256, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        TempDir dir;
        const std::filesystem::path record = dir.Root() / "written";
        TmuxSession tmux(dir, 100, 30, GV_PROBE_PATH, "", TmuxSession::Shell::Plain, Terminal(terminfo, c.term, record));
        ASSERT_TRUE(tmux.WaitFor("PROBE READY")) << tmux.Screen();
        EXPECT_EQ(tmux.Format("#{alternate_on}#{mouse_standard_flag}"),
                  std::string(c.alternateScreen ? "1" : "0") + (c.mouse ? "1" : "0"));
        tmux.Keys({"g"});
        ASSERT_TRUE(tmux.WaitFor("\u2580\u2580\u2580\u2580")) << tmux.Screen();
        tmux.Keys({"q"});
        ASSERT_TRUE(tmux.WaitFor("EXITED 0")) << tmux.Screen();
        tmux.ExpectTerminalRestored();
        EXPECT_THAT(tmux.Screen(), Not(HasSubstr("PROBE READY")));  // put away, with or without an alternate screen

        const std::string written = ReadFile(record);
        std::set<std::vector<int>> colours;
        for (const std::vector<int>& sgr : SgrParameters(written)) {
            EXPECT_TRUE(WithinColours(sgr, c.colours)) << testing::PrintToString(sgr);
            colours.insert(sgr);
        }
        EXPECT_GE(colours.size(), 5u);  // the text screen's and the quadrants' colours
        EXPECT_EQ(written.find("\x1b[?1000h") != std::string::npos, c.mouse);
        EXPECT_EQ(written.find("\x1b[?1006h") != std::string::npos, c.mouse);
        EXPECT_EQ(written.find("\x1b[?1049h") != std::string::npos, c.alternateScreen);
        // The cursor an underline while the program has the terminal, its own shape after.
        const size_t underline = written.find("\x1b[4 q"), reset = written.rfind("\x1b[0 q");
        EXPECT_EQ(underline != std::string::npos, c.cursorShapes);
        EXPECT_EQ(reset != std::string::npos && reset > underline, c.cursorShapes);
    }
}

// Every move is reported only while the program shows the pointer (the
// probe's graphics screen, the map's read-out); otherwise presses and the
// wheel alone; none from a terminal without a mouse.
TEST(TerminalModes, ReportsEveryMoveOnlyWhileThePointerShows) {
    const FakeTerminfo terminfo;
    TempDir dir;
    TmuxSession probe(dir, 100, 30, GV_PROBE_PATH, "truecolor", TmuxSession::Shell::Plain, Terminal(terminfo, "gv-256", ""));
    auto modes = [&] { return probe.Format("#{mouse_standard_flag}#{mouse_all_flag}"); };
    ASSERT_TRUE(probe.WaitFor("PROBE READY")) << probe.Screen();
    EXPECT_EQ(modes(), "10");
    probe.Keys({"g"});  // its pointer shows from here on
    EXPECT_TRUE(WaitUntil([&] { return modes() == "01"; })) << modes();
    probe.Keys({"q"});
    ASSERT_TRUE(probe.WaitFor("EXITED 0")) << probe.Screen();

    TempDir mapDir;
    TmuxSession map(mapDir, 80, 24, GV_GVV30_PATH, "truecolor", TmuxSession::Shell::Plain, Terminal(terminfo, "gv-256", ""));
    auto mapModes = [&] { return map.Format("#{mouse_standard_flag}#{mouse_all_flag}"); };
    ASSERT_TRUE(map.WaitFor("for Main Menu")) << map.Screen();
    EXPECT_EQ(mapModes(), "10");
    map.Keys({"l"});
    EXPECT_TRUE(WaitUntil([&] { return mapModes() == "01"; })) << mapModes();
    map.Keys({"l"});
    EXPECT_TRUE(WaitUntil([&] { return mapModes() == "10"; })) << mapModes();

    TempDir plainDir;
    TmuxSession noMouse(plainDir, 80, 24, GV_GVV30_PATH, "truecolor", TmuxSession::Shell::Plain, Terminal(terminfo, "gv-8", ""));
    ASSERT_TRUE(noMouse.WaitFor("for Main Menu")) << noMouse.Screen();
    noMouse.Keys({"l"});
    EXPECT_TRUE(noMouse.WaitFor("DRIVER NOT DETECTED")) << noMouse.Screen();
    EXPECT_EQ(noMouse.Format("#{mouse_any_flag}"), "0");
}

// A map in a terminal smaller than 80 x 24 would be squeezed past reading:
// the sign stands instead, and the map comes back when the terminal grows.
// Its keys still act: ESC leads to the menu, which 22 rows show.
TEST(TerminalModes, ShowsTheSmallTerminalSignInsteadOfTheMapUntilTheTerminalGrows) {
    for (const char* program : {GV_GVV30_PATH, GV_GVC30_PATH}) {
        SCOPED_TRACE(program);
        TempDir dir;
        TmuxSession tmux(dir, 60, 20, program);
        EXPECT_TRUE(tmux.WaitFor("Terminal too small: need 80 x 24, have 60 x 20")) << tmux.Screen();
        EXPECT_THAT(tmux.Screen(), Not(HasSubstr("\u2580")));
        tmux.Tmux({"resize-window", "-x", "100", "-y", "22"});
        EXPECT_TRUE(tmux.WaitFor("Terminal too small: need 80 x 24, have 100 x 22")) << tmux.Screen();
        tmux.Tmux({"resize-window", "-x", "80", "-y", "24"});
        EXPECT_TRUE(tmux.WaitFor("\u2580")) << tmux.Screen();
        EXPECT_THAT(tmux.Screen(), Not(HasSubstr("Terminal too small")));
        tmux.Tmux({"resize-window", "-x", "100", "-y", "22"});
        ASSERT_TRUE(tmux.WaitFor("Terminal too small: need 80 x 24, have 100 x 22")) << tmux.Screen();
        tmux.Keys({"Escape"});
        EXPECT_TRUE(tmux.WaitFor("M A I N   M E N U")) << tmux.Screen();
    }
}
