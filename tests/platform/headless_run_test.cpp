// Headless runs of a whole program (the display probe): the script's exit
// statuses and messages, where `shot` and `text` files land, and the shipped
// data directory of an installed program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_program.h"

using testing::HasSubstr;

namespace {

RunResult RunProbe(const TempDir& dir, const std::string& script) { return RunScript(dir, script, GV_PROBE_PATH); }

}  // namespace

TEST(HeadlessRun, EndsWithTheScriptsStatusAndNamesTheLine) {
    struct Case { const char* script; int status; const char* message; };
    const Case cases[] = {
        {"key x\nexpect LAST KEY: 120\n", 0, ""},
        {"# nothing but a comment\n", 0, ""},
        {"key x\nwait a while\n", 2, "script.txt: line 2: wait needs a number of seconds"},
        {"key x\nexpect LAST KEY: 121\n", 3, "script.txt: line 2: expected \"LAST KEY: 121\" on the screen"},
        {"key q\n", 0, ""},
        {"key q\n# the probe has ended here\nexpect PROBE\n", 2,
         "script.txt: line 3: not carried out: the program ended before this line"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        RunResult run = RunProbe(dir, c.script);
        EXPECT_EQ(run.exitStatus, c.status) << c.script << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.message)) << c.script;
    }
}

TEST(HeadlessRun, RelativeShotAndTextFilesLandInTheCurrentDirectory) {
    TempDir dir;
    RunResult run = RunProbe(dir, "key UP\ntext screen.txt\nkey g\nshot vga.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::vector<std::string> rows = ReadTextDump(dir.Root() / "screen.txt");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[1], "LAST KEY: 0+72" + std::string(66, ' '));
    IndexedImage vga = ReadIndexedPng(dir.Root() / "vga.png");
    ASSERT_EQ(vga.width, 640);
    EXPECT_EQ(vga.At(0, 0), 1);
    EXPECT_EQ(vga.At(639, 479), 14);
    EXPECT_FALSE(dir.WorkFileExists("vga.png"));  // --dir is the program's, not the script's
}

TEST(HeadlessRun, AnInstalledProgramFindsItsDataBesideItsBinDirectory) {
    TempDir dir;
    auto prefix = dir.Root() / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "globevigil");
    std::filesystem::copy_file(GV_PROBE_PATH, prefix / "bin" / "PROBE");
    RunResult installed = RunProcess(prefix / "bin" / "PROBE", {"--report-data-dir"}, dir.Root());
    EXPECT_EQ(installed.output, (prefix / "share" / "globevigil").string() + "\n") << installed.errors;

    RunResult built = RunProcess(GV_PROBE_PATH, {"--report-data-dir"}, dir.Root());
    EXPECT_EQ(std::filesystem::canonical(built.output.substr(0, built.output.size() - 1)),
              std::filesystem::canonical(GV_DATA_DIR_FOR_TESTS));
}

TEST(HeadlessRun, GVV30ReportsScriptLinesLeftWhenItQuits) {
    TempDir dir;
    RunResult run = RunScript(dir, "key ESC\nkey Q\nkey x\nexpect M A I N\n");  // map, main menu, quit, exit screen
    EXPECT_EQ(run.exitStatus, 2) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr("script.txt: line 4: not carried out: the program ended before this line"));
}
