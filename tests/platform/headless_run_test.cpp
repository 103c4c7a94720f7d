// Headless runs of a whole program (the display probe): the script's exit
// statuses and messages, where `shot` and `text` files land, and the shipped
// data directory of an installed program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_program.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Runs the script with the probe; calls of RunScript without a program path start its default one
// instead.
RunResult RunProbe(const TempDir& dir, const std::string& script) { return RunScript(dir, script, GV_PROBE_PATH); }

}  // namespace

TEST(HeadlessRun, EndsWithTheScriptsStatusAndNamesTheLine) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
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
    // The text is dumped before g switches to the graphics screen, so each file shows a different
    // mode. Both names are relative, and both files are looked for in dir.Root().
    RunResult run = RunProbe(dir, "key UP\ntext screen.txt\nkey g\nshot vga.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    std::vector<std::string> rows = ReadTextDump(dir.Root() / "screen.txt");
    ASSERT_EQ(rows.size(), 25u);
    // UP is an extended key, shown as a zero and its scan code 72. The 14 characters are padded
    // with 66 spaces to the full 80 columns.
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
    // The program is copied, not linked, so that its own path lies in prefix/bin. The share
    // directory beside it stays empty, as only its path is reported.
    std::filesystem::copy_file(GV_PROBE_PATH, prefix / "bin" / "PROBE");
    RunResult installed = RunProcess(prefix / "bin" / "PROBE", {"--report-data-dir"}, dir.Root());
    EXPECT_EQ(installed.output, (prefix / "share" / "globevigil").string() + "\n") << installed.errors;

    RunResult built = RunProcess(GV_PROBE_PATH, {"--report-data-dir"}, dir.Root());
    // Drops the newline at the end of the output. Both sides are made canonical because the same
    // directory may be spelled in different ways.
    EXPECT_EQ(std::filesystem::canonical(built.output.substr(0, built.output.size() - 1)),
              std::filesystem::canonical(GV_DATA_DIR_FOR_TESTS));
}

TEST(HeadlessRun, GVV30ReportsScriptLinesLeftWhenItQuits) {
    TempDir dir;
    RunResult run = RunScript(dir, "key ESC\nkey Q\nkey x\nexpect M A I N\n");  // map, main menu, quit, exit screen
    EXPECT_EQ(run.exitStatus, 2) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr("script.txt: line 4: not carried out: the program ended before this line"));
}

TEST(HeadlessRun, AShotOrTextThatCannotBeWrittenEndsWithStatusOneAndLeavesNoFile) {
    // Files in out/ fail as on a full disk: half of a write is stored, then ENOSPC.
    const char* const targets[] = {"/dev/full", "out/screen.txt", "out/screen.png", "missing/screen.txt"};
    for (const char* target : targets) {
        for (const char* action : {"text", "shot"}) {
            TempDir dir;
            fs::create_directory(dir.Root() / "out");
            // The unnamed streams close at the end of their statements, so both files are complete
            // before the program starts.
            std::ofstream(dir.Root() / "out" / "screen.txt") << "the old dump\n";
            std::ofstream(dir.Root() / "script.txt") << "key x\n"
                                                     << action << ' ' << target << "\nkey y\n";
            // env sets the variables for the child alone, so the test's own writes do not fail.
            // The link order check of AddressSanitizer is turned off because a preloaded library
            // comes before its runtime and would make it stop the program.
            const RunResult run = RunProcess(
                "/usr/bin/env",
                {"LD_PRELOAD=" GV_FAULT_SHIM_PATH, "GV_FAULT=full", "GV_FAULT_DIR=" + (dir.Root() / "out").string(),
                 "ASAN_OPTIONS=verify_asan_link_order=0", GV_PROBE_PATH, "--display=headless",
                 "--script=" + (dir.Root() / "script.txt").string()},
                dir.Root());
            const std::string what = std::string(action) + ' ' + target;
            EXPECT_EQ(run.exitStatus, 1) << what << '\n'
                                         << run.errors;
            // The target is named as the script wrote it, not as a full path.
            EXPECT_THAT(run.errors, HasSubstr(std::string("script.txt: line 2: cannot write ") + target)) << what;
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(dir.Root() / "out")) left.push_back(entry.path().filename());
            EXPECT_EQ(left, std::vector<std::string>{"screen.txt"}) << what;  // no partial file, no temporary
            // A failed write to the existing out/screen.txt must leave its old content whole, not
            // truncated.
            EXPECT_EQ(ReadTextDump(dir.Root() / "out" / "screen.txt"), std::vector<std::string>{"the old dump"}) << what;
        }
    }
}

TEST(HeadlessRun, MessagesShowControlCharactersEscaped) {
    // A script line, a batch file line, a file name and an option, each with
    // the codes that would clear the screen or set the terminal's title, and
    // a settings file behind a byte-order mark, which shows nothing.
    struct Case {
        // An empty file means that no work file is written, and an empty option that none is
        // added.
        const char* name;
        std::string script, file, content, option;
        int status;
        std::string shown;
    };
    const Case cases[] = {
        {"script line", "wait 1\njump\x1b]0;owned\x07\n", "", "", "", 2, "unknown action \"jump\\x1b]0;owned\\x07\""},
        {"batch line", "wait 1\n", "COPYM1.BAT", "COPY\x1b[2J A B\r\n", "", 1, "COPY\\x1b[2J"},
        {"file name", "", "", "", "--script=no\x1b[2J\x9bscript.txt", 1, "no\\x1b[2J\\x9bscript.txt"},
        {"option", "", "", "", "--colour\x1b[2J\n", 2, "unknown option \"--colour\\x1b[2J\\x0a\""},
        {"byte-order mark", "wait 1\n", "GVV30.DAT",
         "\xEF\xBB\xBF"
         "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n",
         "", 1,
         "GVV30.DAT: line 1: expected a number, found \"\\xef\\xbb\\xbf5\""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (!c.file.empty()) dir.WriteWorkFile(c.file, c.content);
        ScriptedRun run;
        run.script = c.script;
        if (!c.option.empty()) run.extraArgs = {c.option};
        const RunResult result = RunScript(dir, run);
        EXPECT_EQ(result.exitStatus, c.status) << c.name << '\n'
                                               << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(c.shown)) << c.name;
        // The bytes are taken as unsigned: with a signed char 0x9b would be negative and never
        // equal the code tested for. Other bytes from 0x80 up pass, since UTF-8 text may hold
        // them.
        for (unsigned char ch : result.errors)
            EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch != 0x7f && ch != 0x9b)) << c.name << ": code " << int{ch};
    }
}
