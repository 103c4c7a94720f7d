/*
 * Checks how a command line becomes options and how options become a machine. The parser is called
 * in this process with a made-up argv; its result holds either options or, where the program
 * should end at once, an exit status. The CreateMachine tests pass parsed options on to build a
 * machine and look at its clock, directories, mouse and first wait. Display selection depends on
 * the environment, so it is tested by running the real program as a child under env.
 */
#include "platform/launch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/devices/program_error.h"
#include "platform/machine.h"
#include "support/run_program.h"

using testing::HasSubstr;

namespace {

// Takes the arguments by value because argv needs writable strings that stay alive during the
// call. The program name goes in before the pointers are taken, since inserting it later would
// move the strings.
ParsedCommandLine Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "GVV30");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // As in main, argv ends with a null pointer that argc does not count.
    argv.push_back(nullptr);
    return ParseCommandLine("GVV30", static_cast<int>(args.size()), argv.data());
}

}  // namespace

TEST(CommandLine, AcceptsTheOptionsOfBothPrograms) {
    TempDir dir;
    ParsedCommandLine none = Parse({});
    // ASSERT rather than EXPECT, as the lines below dereference the options.
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->displayGiven);
    EXPECT_TRUE(none.options->workDir.empty());
    EXPECT_FALSE(none.options->clockStartSeconds);

    ParsedCommandLine all = Parse({"--display=terminal", "--dir=" + dir.Root().string(), "--clock=2024-06-15T12:00:00"});
    ASSERT_TRUE(all.options);
    EXPECT_EQ(all.options->programName, "GVV30");
    EXPECT_EQ(all.options->display, DisplayKind::Terminal);
    EXPECT_TRUE(all.options->displayGiven);
    EXPECT_EQ(all.options->workDir, dir.Root());
    ASSERT_TRUE(all.options->clockStartSeconds);
    // Seconds since the start of year 1: 739,051 whole days and 12 hours, so 739,051.5 * 86,400 =
    // 63,854,049,600.
    EXPECT_DOUBLE_EQ(*all.options->clockStartSeconds, 63'854'049'600.0);

    ParsedCommandLine script = Parse({"--script=run.txt"});
    ASSERT_TRUE(script.options);
    EXPECT_EQ(script.options->display, DisplayKind::Headless);  // a script means a headless run
    EXPECT_EQ(script.options->script, std::filesystem::path("run.txt"));
    EXPECT_EQ(Parse({"--display=headless", "--script=run.txt"}).options->display, DisplayKind::Headless);
    EXPECT_EQ(Parse({"--display=window"}).options->display, DisplayKind::Window);
    EXPECT_TRUE(none.options->terminalPixels);
    EXPECT_FALSE(Parse({"--terminal-pixels=no"}).options->terminalPixels);
    // When an option is repeated, the last one counts.
    EXPECT_TRUE(Parse({"--terminal-pixels=no", "--terminal-pixels=auto"}).options->terminalPixels);

    // The clock accepts the whole range, year 1 to year 3000.
    EXPECT_TRUE(Parse({"--clock=0001-01-01T00:00:00"}).options);
    // The last second accepted: the refusal test below gives the next one, the start of year 3001,
    // and the last day before year 1.
    EXPECT_TRUE(Parse({"--clock=3000-12-31T23:59:59"}).options);
}

// Several cases sit just outside a limit, such as 30 February, hour 24 and port 65536. Others
// combine options that are valid alone, such as a script with a terminal or window display, in
// both orders, so the outcome must not depend on which comes first.
TEST(CommandLine, RefusesBadOptionsWithStatusTwo) {
    // clang-format off
    const std::vector<std::vector<std::string>> cases = {
        {"--display=vga"}, {"--display"}, {"--displays=window"}, {"--colour"}, {"extra"},
        {"--clock=2024-06-15"}, {"--clock=3001-01-01T00:00:00"}, {"--clock=0000-12-31T00:00:00"},
        {"--clock=2024-02-30T12:00:00"}, {"--clock=2024-06-15T24:00:00"}, {"--clock="},
        {"--dir=/nonexistent/globevigil"}, {"--dir="},
        {"--script=run.txt", "--display=terminal"}, {"--display=window", "--script=run.txt"}, {"--script="},
        {"--script=."}, {"--script=/"}, {"--terminal-pixels=yes"}, {"--terminal-pixels="}, {"--terminal-pixels"},
        {"--listen=127.0.0.1:0"}, {"--display=window", "--web-view-only"}, {"--display=web", "--listen=localhost:80"},
        {"--display=web", "--listen=127.0.0.1"}, {"--display=web", "--listen=127.0.0.1:65536"},
        {"--display=web", "--listen=::1:80"}, {"--display=web", "--listen=127.0.0.1:-1"}, {"--display=web", "--render=m.png"},
    };
    // clang-format on
    for (const auto& args : cases) {
        // The messages are captured so that they can be checked and do not clutter the test's
        // output. Each capture must be fetched before the next one starts.
        testing::internal::CaptureStderr();
        ParsedCommandLine parsed = Parse(args);
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(parsed.options) << args[0];
        // The status has a meaning here because options is empty; args[0] in the messages tells
        // which case failed.
        EXPECT_EQ(parsed.exitStatus, 2) << args[0];
        EXPECT_THAT(errors, HasSubstr("GVV30: ")) << args[0];
    }
}

TEST(CommandLine, TakesTheToolOptionsAsAHeadlessRun) {
    ParsedCommandLine render = Parse({"--render=map.png", "--scale=8"});
    ASSERT_TRUE(render.options);
    EXPECT_EQ(render.options->render, std::filesystem::path("map.png"));
    EXPECT_EQ(render.options->renderScale, 8);
    // Asking for a picture is enough to make the run headless, with no --display given.
    EXPECT_EQ(render.options->display, DisplayKind::Headless);
    EXPECT_EQ(Parse({"--render=map.png"}).options->renderScale, 1);
    EXPECT_TRUE(Parse({"--render=/var/www/MAP.PNG"}).options);  // the extension in either case

    // Month 12 with year 0 and a negative longitude show that zero and signs get through. The
    // coordinates are fractions that a float holds exactly.
    ParsedCommandLine print =
        Parse({"--display=headless", "--print=solunar", "--month=12,0", "--position=-33.5,-151.25", "--zone=23.5", "--dst"});
    ASSERT_TRUE(print.options);
    EXPECT_EQ(print.options->print, PrintedScreen::Solunar);
    EXPECT_EQ(print.options->printMonth, (std::pair<int, int>{12, 0}));
    ASSERT_TRUE(print.options->place);
    EXPECT_FLOAT_EQ(print.options->place->latitude, -33.5f);
    EXPECT_FLOAT_EQ(print.options->place->longitude, -151.25f);
    EXPECT_FLOAT_EQ(print.options->place->zone, 23.5f);
    EXPECT_TRUE(print.options->place->daylightSaving);

    // Zone and position come in the other order here, and zeros still make a place: it is the
    // presence of the options that counts, not their values. Without them, as in the last check,
    // place stays empty.
    ParsedCommandLine almanac = Parse({"--print=almanac", "--zone=0", "--position=0,0"});
    ASSERT_TRUE(almanac.options);
    EXPECT_FALSE(almanac.options->printMonth);
    EXPECT_FALSE(almanac.options->place->daylightSaving);
    EXPECT_FALSE(Parse({"--print=almanac"}).options->place);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithStatusZero) {
    testing::internal::CaptureStdout();
    ParsedCommandLine version = Parse({"--version"});
    // The pattern must match the whole output, so an extra line would fail. The time zone release
    // is four digits and a letter.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("GVV30 3\\.0\ntime zones: tzdata [0-9]{4}[a-z]\n"));
    // Empty options do not always mean an error: here they come with status 0, so a caller has to
    // end with exitStatus rather than assume a failure.
    EXPECT_FALSE(version.options);
    EXPECT_EQ(version.exitStatus, 0);

    testing::internal::CaptureStdout();
    ParsedCommandLine help = Parse({"--clock=bad", "--help"});  // stops at the first problem
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.exitStatus, 2);

    testing::internal::CaptureStdout();
    // The reverse order: --help ends the parsing before the bad clock is reached, so the status is
    // 0 and not 2.
    help = Parse({"--help", "--clock=bad"});
    std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_THAT(text, HasSubstr("--display=window|terminal|headless"));
    EXPECT_THAT(text, HasSubstr("--script=FILE"));
    for (const char* option : {"--render=FILE.png", "--scale=N", "--print=almanac", "--print=solunar", "--month=M,Y",
                               "--position=LAT,LON", "--zone=Z", "--dst"})
        EXPECT_THAT(text, HasSubstr(option));
    // Where the files are, as the program keeps them, and every exit status.
    EXPECT_THAT(text, HasSubstr("$XDG_CONFIG_HOME/globevigil (by default ~/.config/globevigil)"));
    EXPECT_THAT(text, HasSubstr("scratch files stay in the memory of each running copy"));
    EXPECT_THAT(text, HasSubstr("--display=window where no display can be opened"));
    // Readable in a terminal of 80 columns without a line wrapped.
    std::istringstream lines(text);
    // getline removes the newline, so 79 is the length of the visible line and leaves the last
    // column free.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CreateMachine, HeadlessRunsOnTheVirtualClockWithTheDirectoriesAndAMouse) {
    TempDir dir;
    ParsedCommandLine parsed = Parse({"--display=headless", "--dir=" + dir.WorkDir().string(), "--clock=1999-12-31T23:59:58"});
    ASSERT_TRUE(parsed.options);
    auto machine = CreateMachine(*parsed.options);
    EXPECT_EQ(machine->Clock().ClockSource(), PcClock::Source::Virtual);
    EXPECT_EQ(machine->Clock().Read().dateText, "12-31-1999");
    // The exact second can be expected because the virtual clock does not follow real time. Two
    // seconds more would also turn the date to 01-01-2000.
    EXPECT_EQ(machine->Clock().Read().timeText, "23:59:58");
    EXPECT_EQ(machine->Files().WorkDir(), dir.WorkDir());
    EXPECT_EQ(std::filesystem::canonical(machine->Files().DataDir()), std::filesystem::canonical(GV_DATA_DIR_FOR_TESTS));
    // DOS programs take a nonzero mouse interrupt vector as the sign that a driver is loaded.
    EXPECT_NE(machine->MouseDriver().InterruptVector(), 0u);
    // Without a script a headless run stops at its first wait.
    try {
        // No key can ever arrive, so the wait ends by throwing ScriptStop. Its status 0 marks an
        // ordinary end, not a failed script.
        machine->WaitKey();
        ADD_FAILURE() << "WaitKey returned";
    } catch (const ScriptStop& stop) {
        EXPECT_EQ(stop.status, 0);
    }
}

TEST(CreateMachine, AMissingScriptIsAProgramError) {
    TempDir dir;
    ParsedCommandLine parsed = Parse({"--script=" + (dir.Root() / "missing.txt").string()});
    // The parser accepts the name of a file that does not exist; the error comes only when the
    // machine is made. A directory as the script is refused by the parser already, as tested
    // above.
    ASSERT_TRUE(parsed.options);
    EXPECT_THROW(CreateMachine(*parsed.options), ProgramError);
}

TEST(CreateMachine, AWindowWithoutAReachableDisplayIsRefusedAndTheDefaultTakesTheTerminal) {
    // SDL would fall back to a driver that shows nothing and reads no input.
    struct Case {
        // Arguments for env: -u removes a variable, NAME=value sets one.
        std::vector<std::string> environment;
        // The last case puts --dir=. here instead, so no display is asked for and the program
        // chooses by itself.
        const char* display;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, "--display=window", 2, "--display=window: no display can be opened"},
        {{"-u", "WAYLAND_DISPLAY", "DISPLAY=:9999"}, "--display=window", 2, "--display=window: no display can be opened"},
        // The display libraries' own complaints (here of a missing XDG_RUNTIME_DIR) stay unprinted.
        {{"-u", "DISPLAY", "-u", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY=wayland-9"}, "--display=window", 2, "--display=window: no display can be opened"},
        // Not a terminal either (standard input is not one here), which is what it then says.
        {{"-u", "WAYLAND_DISPLAY", "DISPLAY=:9999"}, "--dir=.", 1, "terminal"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> args = c.environment;
        // env takes the first argument that is neither an option nor an assignment as the program,
        // so the variables must come before its path. Leak detection is off because a report would
        // add lines to the error output and change the exit status.
        args.insert(args.end(), {"ASAN_OPTIONS=detect_leaks=0", GV_GVV30_PATH, c.display, "--dir=" + dir.WorkDir().string()});
        const RunResult run = RunProcess("/usr/bin/env", args, dir.Root(), std::chrono::seconds(20));
        EXPECT_EQ(run.exitStatus, c.status) << c.environment.back() << ' ' << c.display << '\n'
                                            << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.message)) << c.environment.back() << ' ' << c.display;
        // One newline means one line, so a complaint printed by a display library beside the
        // program's own message fails the test.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << "the program's message alone:\n"
                                                                             << run.errors;
    }
}
