// Shipped files missing (hidden by the preloaded support/fault_shim.c) or cut
// short (a broken copy in the working directory, which is looked in before
// the data directory), one at a time: the viewers show their notice screen,
// every other reader ends the program with a message naming the file. An
// empty or blank file, shipped or kept, is taken as cut short. Never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/run_program.h"

namespace {

using ::testing::HasSubstr;

const char* const VgaSettings = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";

std::string ShippedFile(const std::string& name) {
    std::ifstream in(std::string(GV_DATA_DIR_FOR_TESTS) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct ShippedFileCase {
    const char* program;
    const char* file;       // the shipped file taken away or cut short
    const char* settings;   // the settings file of the run
    const char* script;     // leads to the file's reader, ends with `text screen.txt`
    const char* missing;    // what the user is shown when it is missing: the
    const char* shortened;  // screen text (viewers) or the error message; cut to a twentieth
                            // ("@" stands for the number of the cut file's last line)
    bool viewer;            // a notice screen (exit 0) rather than the error path (exit 1)
};

const char* const ToGazetteer = "key ESC\nkey C\nkey L\nkey Y\ntext screen.txt\n";
const char* const ToHelp = "key ESC\nkey H\ntext screen.txt\n";
const char* const ToMap = "wait 2\ntext screen.txt\n";
const char* const ToZoneFinder = "key ESC\nkey C\nkey L\nkey N\nline 41,30\nline 81,42\nkey C\ntext screen.txt\n";

const ShippedFileCase cases[] = {
    {GV_GVV30_PATH, "GAZ30.DAT", VgaSettings, ToGazetteer, "The file GAZ30.DAT is missing.",
     "The file GAZ30.DAT holds 22 of its 425 lines.", true},
    {GV_GVV30_PATH, "HELPV30.DAT", VgaSettings, ToHelp, "The file HELPV30.DAT is missing.",
     "The file HELPV30.DAT holds", true},
    {GV_GVC30_PATH, "HELPC30.DAT", "5,41.5,81.7,41,30,81,42,0,0\n", ToHelp, "The file HELPC30.DAT is missing.",
     "The file HELPC30.DAT holds", true},
    {GV_GVV30_PATH, "ELEVMAP.BLU", VgaSettings, ToMap, "COPYM1: File not found - ELEVMAP.BLU",
     "TEMPMAP.BLU: truncated memory image", false},
    {GV_GVV30_PATH, "NATMAP.INT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,2,1\n", ToMap,
     "COPYM2: File not found - NATMAP.INT", "TEMPMAP.INT: truncated memory image", false},
    {GV_GVV30_PATH, "COPYM1.BAT", VgaSettings, ToMap, "COPYM1: Bad command or file name",
     "COPYM1: COPY: expected a source and a destination", false},
    {GV_GVV30_PATH, "V30TZDR.DAT", VgaSettings, ToMap, "V30TZDR.DAT: file not found",
     "V30TZDR.DAT: line @: item missing at end of file", false},
    {GV_GVV30_PATH, "MSLOOKUP.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,1\n", ToMap, "MSLOOKUP.DAT: file not found",
     "MSLOOKUP.DAT: line @: item missing at end of file", false},
    {GV_GVC30_PATH, "MAPC30.DAT", "5,41.5,81.7,41,30,81,42,0,0\n", ToMap, "MAPC30.DAT: file not found",
     "MAPC30.DAT: truncated memory image", false},
    {GV_GVV30_PATH, "V30TZDET.DAT", VgaSettings, ToZoneFinder, "V30TZDET.DAT: file not found",
     "V30TZDET.DAT: line @: item missing at end of file", false},
    {GV_GVV30_PATH, "V30TZFR.DAT", VgaSettings, ToZoneFinder, "V30TZFR.DAT: file not found",
     "V30TZFR.DAT: line @: item missing at end of file", false},
};

// The message with "@" replaced by the number of the text's last line, where
// a reader of items stops when the text ends early.
std::string WithLastLine(std::string message, const std::string& text) {
    const size_t at = message.find('@');
    if (at == std::string::npos) return message;
    const auto lines = std::count(text.begin(), text.end(), '\n') + (text.empty() || text.back() == '\n' ? 0 : 1);
    return message.replace(at, 1, std::to_string(lines));
}

RunResult RunWithout(const TempDir& dir, const ShippedFileCase& c, bool hidden) {
    std::ofstream(dir.Root() / "script.txt") << c.script;
    std::vector<std::string> args;
    if (hidden)
        args = {"LD_PRELOAD=" GV_FAULT_SHIM_PATH, "GV_FAULT=hide", std::string("GV_FAULT_NAMES=") + c.file,
                "ASAN_OPTIONS=verify_asan_link_order=0"};
    args.insert(args.end(), {c.program, "--display=headless", "--dir=" + dir.WorkDir().string(),
                             "--clock=2024-06-15T12:00:00", "--script=" + (dir.Root() / "script.txt").string()});
    return RunProcess("/usr/bin/env", args, dir.Root());
}

TEST(ShippedFileFaults, MissingOrShortFilesGiveTheirNoticeOrMessage) {
    for (const ShippedFileCase& c : cases) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (missing ? " missing" : " cut short"));
            TempDir dir;
            dir.WriteWorkFile(c.program == std::string(GV_GVV30_PATH) ? "GVV30.DAT" : "GVC30.DAT", c.settings);
            std::string cut;
            if (!missing) {
                const std::string whole = ShippedFile(c.file);
                ASSERT_FALSE(whole.empty());
                cut = whole.substr(0, whole.size() / 20 + 3);
                dir.WriteWorkFile(c.file, cut);
            }
            const RunResult run = RunWithout(dir, c, missing);
            const std::string expected = missing ? c.missing : WithLastLine(c.shortened, cut);
            if (c.viewer) {
                EXPECT_EQ(run.exitStatus, 0) << run.errors;
                EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "screen.txt"), HasSubstr(expected));
            } else {
                EXPECT_EQ(run.exitStatus, 1) << run.errors;
                EXPECT_THAT(run.errors, HasSubstr(expected));
            }
            EXPECT_THAT(run.errors, ::testing::Not(HasSubstr("Sanitizer")));
        }
    }
}

struct BlankFileCase {
    const char* program;
    const char* file;      // written empty, then blank, into the working directory
    const char* settings;  // the settings file of the run, unless it is the file itself
    const char* script;    // leads to the file's reader, ends with `text screen.txt`
    const char* shown;     // the notice screen's text (viewers) or the error message
    bool viewer;
    bool binary;  // blanks are bytes of a picture, not an empty text: only written empty
};

const char* const CgaSettings = "5,41.5,81.7,41,30,81,42,0,0\n";
const char* const VgaSettingsWithReadout = "5,41.5,81.7,41,30,81,42,0,0,8,1,1,1,1\n";

const BlankFileCase blankCases[] = {
    {GV_GVV30_PATH, "GVV30.DAT", nullptr, ToMap, "GVV30.DAT: line 1: item missing at end of file", false, false},
    {GV_GVC30_PATH, "GVC30.DAT", nullptr, ToMap, "GVC30.DAT: line 1: item missing at end of file", false, false},
    {GV_GVV30_PATH, "HLITEV30.DAT", VgaSettings, ToMap, "HLITEV30.DAT: line 1: item missing at end of file", false, false},
    {GV_GVC30_PATH, "HLITEC30.DAT", CgaSettings, ToMap, "HLITEC30.DAT: line 1: item missing at end of file", false, false},
    {GV_GVV30_PATH, "TWILV30.DAT", VgaSettings, ToMap, "TWILV30.DAT: line 1: item missing at end of file", false, false},
    {GV_GVV30_PATH, "COPYM1.BAT", VgaSettings, ToMap, "COPYM1.BAT: line 1: no command in the file", false, false},
    {GV_GVV30_PATH, "COPYM2.BAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,2,1\n", ToMap,
     "COPYM2.BAT: line 1: no command in the file", false, false},
    {GV_GVV30_PATH, "ELEVMAP.BLU", VgaSettings, ToMap, "TEMPMAP.BLU: truncated memory image", false, true},
    {GV_GVV30_PATH, "V30TZDR.DAT", VgaSettings, ToMap, "V30TZDR.DAT: line 1: item missing at end of file", false, false},
    {GV_GVV30_PATH, "MSLOOKUP.DAT", VgaSettingsWithReadout, ToMap, "MSLOOKUP.DAT: line 1: item missing at end of file",
     false, false},
    {GV_GVV30_PATH, "V30TZDET.DAT", VgaSettings, ToZoneFinder, "V30TZDET.DAT: line 1: item missing at end of file",
     false, false},
    {GV_GVC30_PATH, "MAPC30.DAT", CgaSettings, ToMap, "MAPC30.DAT: truncated memory image", false, true},
    {GV_GVV30_PATH, "GAZ30.DAT", VgaSettings, ToGazetteer, "The file GAZ30.DAT holds", true, false},
    {GV_GVV30_PATH, "HELPV30.DAT", VgaSettings, ToHelp, "The file HELPV30.DAT holds", true, false},
    {GV_GVC30_PATH, "HELPC30.DAT", CgaSettings, ToHelp, "The file HELPC30.DAT holds", true, false},
};

TEST(ShippedFileFaults, EmptyOrBlankFilesAreTakenAsCutShort) {
    for (const BlankFileCase& c : blankCases) {
        for (const std::string content : {"", " \r\n\n  \n"}) {
            if (c.binary && !content.empty()) continue;
            SCOPED_TRACE(std::string(c.file) + " as " + testing::PrintToString(content));
            TempDir dir;
            if (c.settings)
                dir.WriteWorkFile(c.program == std::string(GV_GVV30_PATH) ? "GVV30.DAT" : "GVC30.DAT", c.settings);
            dir.WriteWorkFile(c.file, content);
            ScriptedRun run;
            run.program = c.program;
            run.script = c.script;
            const RunResult result = RunScript(dir, run);
            if (c.viewer) {
                EXPECT_EQ(result.exitStatus, 0) << result.errors;
                EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "screen.txt"), HasSubstr(c.shown));
            } else {
                EXPECT_EQ(result.exitStatus, 1) << result.errors;
                EXPECT_THAT(result.errors, HasSubstr(c.shown));
            }
        }
    }
}

}  // namespace
