// The programs as command-line tools: --render writes the picture a script's
// first `shot` takes, --print writes the text a script's `text` dump holds
// (trimmed, without the key prompt), --position/--zone/--dst stand in for the settings file, and
// every bad value is refused with status 2 naming its option.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/run_program.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

const std::string testClock = "2026-12-21T18:30:00";

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A tool run in dir's root with --dir=ROOT/work and the usual clock.
RunResult RunTool(const TempDir& dir, const fs::path& program, std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir=" + dir.WorkDir().string(), "--clock=" + testClock});
    return RunProcess(program, args, dir.Root());
}

// The dump of a script's `text` line as --print writes it: each row without
// its trailing blanks, the empty rows at the bottom left out.
std::string TrimmedDump(const fs::path& file) {
    std::string page;
    for (std::string row : ReadTextDump(file)) {
        row.erase(row.find_last_not_of(' ') + 1);
        page += row + '\n';
    }
    page.erase(page.find_last_not_of('\n') + 1);
    return page + '\n';
}

std::string ScriptedDump(const TempDir& dir, const fs::path& program, const std::string& script) {
    ScriptedRun run;
    run.program = program;
    run.clock = testClock;
    run.script = script + "text dump.txt\n";
    const RunResult result = RunScript(dir, run);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    return TrimmedDump(dir.Root() / "dump.txt");
}

// A page as --print gives it: without the screen's key prompt, and without
// the empty rows that then end it.
std::string WithoutPrompt(const std::string& page) {
    std::istringstream rows(page);
    std::string kept;
    for (std::string row; std::getline(rows, row);)
        if (row.find("PRESS ANY KEY") == std::string::npos) kept += row + '\n';
    kept.erase(kept.find_last_not_of('\n') + 1);
    return kept + '\n';
}

const fs::path programs[] = {GV_GVV30_PATH, GV_GVC30_PATH};

}  // namespace

TEST(CommandLineTools, RenderIsTheFirstShotOfAScriptAndScalesByWholePixels) {
    for (const fs::path& program : programs) {
        TempDir dir;
        ScriptedRun run;
        run.program = program;
        run.clock = testClock;
        run.script = "shot shot.png\n";
        ASSERT_EQ(RunScript(dir, run).exitStatus, 0);

        const RunResult plain = RunTool(dir, program, {"--render=render.png"});
        ASSERT_EQ(plain.exitStatus, 0) << plain.errors;
        EXPECT_EQ(FileBytes(dir.Root() / "render.png"), FileBytes(dir.Root() / "shot.png")) << program;

        const RunResult scaled = RunTool(dir, program, {"--render=scaled.png", "--scale=3"});
        ASSERT_EQ(scaled.exitStatus, 0) << scaled.errors;
        const IndexedImage shot = ReadIndexedPng(dir.Root() / "shot.png");
        const IndexedImage big = ReadIndexedPng(dir.Root() / "scaled.png");
        ASSERT_EQ(big.width, 3 * shot.width);
        ASSERT_EQ(big.height, 3 * shot.height);
        EXPECT_EQ(big.palette, shot.palette);
        int wrong = 0;
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) wrong += big.At(x, y) != shot.At(x / 3, y / 3);
        EXPECT_EQ(wrong, 0) << program;

        // The picture is replaced whole: nothing but it is left beside it.
        ASSERT_EQ(RunTool(dir, program, {"--render=render.png"}).exitStatus, 0);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Root())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"render.png", "scaled.png", "script.txt", "shot.png", "work"}));
    }
}

TEST(CommandLineTools, PrintIsTheTrimmedTextOfTheScreen) {
    struct Case {
        fs::path program;
        std::vector<std::string> args;
        std::string script;  // the keys that lead to the same screen
    };
    const Case cases[] = {
        {GV_GVV30_PATH, {"--print=almanac"}, "key ESC\nkey A\n"},
        {GV_GVC30_PATH, {"--print=almanac"}, "key ESC\nkey A\n"},
        {GV_GVV30_PATH, {"--print=solunar", "--month=2,2024"}, "key ESC\nkey S\nline 2,2024\n"},
        {GV_GVC30_PATH, {"--print=solunar", "--month=7,1492"}, "key ESC\nkey S\nline 7,1492\n"},
        {GV_GVV30_PATH, {"--print=solunar"}, "key ESC\nkey S\nline 12,2026\n"},  // the chosen month
    };
    for (const Case& c : cases) {
        TempDir dir;
        const RunResult printed = RunTool(dir, c.program, c.args);
        ASSERT_EQ(printed.exitStatus, 0) << printed.errors;
        EXPECT_EQ(printed.errors, "");
        EXPECT_EQ(printed.output, WithoutPrompt(ScriptedDump(dir, c.program, c.script))) << c.program << ' ' << c.args[0];
        EXPECT_THAT(printed.output, testing::Not(HasSubstr(" \n")));
        EXPECT_THAT(printed.output, testing::Not(HasSubstr("PRESS ANY KEY")));
    }
}

TEST(CommandLineTools, PositionAndZoneStandInForTheSettingsFile) {
    // The same place as a settings file (zone 23, daylight saving) and on the command line.
    struct Case {
        fs::path program;
        std::string settingsFile, settings;
    };
    const Case cases[] = {
        {GV_GVV30_PATH, "GVV30.DAT", "23,-33.5,-151.25,-33,30,-151,15,1,0,8,1,0,1,1\n"},
        {GV_GVC30_PATH, "GVC30.DAT", "23,-33.5,-151.25,-33,30,-151,15,1,0\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const RunResult printed =
            RunTool(dir, c.program, {"--print=almanac", "--position=-33.5,-151.25", "--zone=23", "--dst"});
        ASSERT_EQ(printed.exitStatus, 0) << printed.errors;
        EXPECT_FALSE(dir.WorkFileExists(c.settingsFile));  // neither read nor written
        EXPECT_THAT(printed.output, HasSubstr("DAYLIGHT"));

        dir.WriteWorkFile(c.settingsFile, c.settings);
        EXPECT_EQ(printed.output, WithoutPrompt(ScriptedDump(dir, c.program, "key ESC\nkey A\n"))) << c.program;

        // A settings file there is not read either, nor changed.
        dir.WriteWorkFile(c.settingsFile, "damaged\n");
        const RunResult again =
            RunTool(dir, c.program, {"--print=almanac", "--position=-33.5,-151.25", "--zone=23", "--dst"});
        EXPECT_EQ(again.exitStatus, 0) << again.errors;
        EXPECT_EQ(again.output, printed.output);
        EXPECT_EQ(dir.ReadWorkFile(c.settingsFile), "damaged\n");
    }
}

// A tool run, as a cron job makes it every minute, leaves no scratch files
// in its working directory: the map's are removed as on quit.
TEST(CommandLineTools, AToolRunLeavesItsDirectoryAsItWas) {
    const std::vector<std::string> runs[] = {{"--render=map.png"}, {"--print=almanac"}, {"--print=solunar"}};
    for (const std::vector<std::string>& args : runs) {
        TempDir dir;
        const RunResult result = RunTool(dir, GV_GVV30_PATH, args);
        EXPECT_EQ(result.exitStatus, 0) << args[0] << ": " << result.errors;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir.WorkDir())) left.push_back(entry.path().filename());
        EXPECT_THAT(left, testing::IsEmpty()) << args[0];
    }
}

// The forms take longitudes up to 180 degrees 59 minutes either way; so does --position.
TEST(CommandLineTools, PositionTakesTheLongitudesOfTheForms) {
    struct Case {
        fs::path program;
        std::string position, header;
    };
    const Case cases[] = {
        {GV_GVV30_PATH, "--position=10,180.98", "Lon +180,59"},
        {GV_GVC30_PATH, "--position=10,-180.98", "Lon -180,59"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const RunResult printed = RunTool(dir, c.program, {"--print=solunar", "--month=6,2026", c.position, "--zone=0"});
        EXPECT_EQ(printed.exitStatus, 0) << c.position << ": " << printed.errors;
        EXPECT_THAT(printed.output, HasSubstr(c.header)) << c.position;
    }
}

TEST(CommandLineTools, BadValuesStopWithStatusTwoNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const Case cases[] = {
        {{"--render="}, "--render"},
        {{"--render=x.jpg"}, "--render"},  // the picture is a PNG, whatever its name
        {{"--render=x"}, "--render"},
        {{"--render=x.png.gz"}, "--render"},
        {{"--render=x.png", "--scale=0"}, "--scale"},
        {{"--render=x.png", "--scale=9"}, "--scale"},
        {{"--render=x.png", "--scale=2.5"}, "--scale"},
        {{"--scale=2"}, "--scale"},
        {{"--print=moon"}, "--print"},
        {{"--print="}, "--print"},
        {{"--print=solunar", "--month=13,2000"}, "--month"},
        {{"--print=solunar", "--month=0,2000"}, "--month"},
        {{"--print=solunar", "--month=6,3001"}, "--month"},
        {{"--print=solunar", "--month=6"}, "--month"},
        {{"--print=almanac", "--month=6,2000"}, "--month"},
        {{"--print=almanac", "--position=91,0", "--zone=0"}, "--position"},
        {{"--print=almanac", "--position=0,181", "--zone=0"}, "--position"},
        {{"--print=almanac", "--position=0,-180.995", "--zone=0"}, "--position"},  // 181 deg 0 min
        {{"--print=almanac", "--position=40", "--zone=0"}, "--position"},
        {{"--print=almanac", "--position=80,0", "--zone=0"}, "--position"},   // beyond the map
        {{"--print=almanac", "--position=-70,0", "--zone=0"}, "--position"},  // beyond the map
        {{"--print=almanac", "--position=40,74", "--zone=24"}, "--zone"},
        {{"--print=almanac", "--position=40,74", "--zone=-1"}, "--zone"},
        {{"--print=almanac", "--position=40,74", "--zone=23.99999999"}, "--zone"},  // 24 in single precision
        {{"--print=almanac", "--position=40,74", "--zone=five"}, "--zone"},
        {{"--print=almanac", "--position=40,74"}, "--zone"},
        {{"--print=almanac", "--dst"}, "--dst"},
        {{"--position=40,74", "--zone=5"}, "--position"},
        {{"--render=x.png", "--print=almanac"}, "--print"},
        {{"--render=x.png", "--display=window"}, "--display"},
        {{"--print=almanac", "--script=s.txt"}, "--script"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const RunResult result = RunTool(dir, GV_GVV30_PATH, c.args);
        EXPECT_EQ(result.exitStatus, 2) << c.args[0];
        EXPECT_THAT(result.errors, HasSubstr(c.named)) << c.args[0];
        EXPECT_EQ(result.output, "") << c.args[0];
        for (const char* picture : {"x.png", "x.jpg", "x"}) EXPECT_FALSE(fs::exists(dir.Root() / picture));
    }
}

TEST(CommandLineTools, APictureOrPageThatCannotBeWrittenEndsWithStatusOne) {
    TempDir dir;
    const RunResult result = RunTool(dir, GV_GVV30_PATH, {"--render=/nonexistent-dir/map.png"});
    EXPECT_EQ(result.exitStatus, 1);  // as a script's shot that cannot be written
    EXPECT_THAT(result.errors, HasSubstr("--render: cannot write /nonexistent-dir/map.png"));

    // A full disk behind the standard output: the page is not silently lost.
    const std::string printToFullDisk = std::string(GV_GVC30_PATH) + " --dir=" + dir.WorkDir().string() +
                                        " --clock=" + testClock + " --print=almanac >/dev/full";
    const RunResult printed = RunProcess("/bin/sh", {"-c", printToFullDisk}, dir.Root());
    EXPECT_EQ(printed.exitStatus, 1);
    EXPECT_THAT(printed.errors, HasSubstr("--print: cannot write the standard output"));
}
