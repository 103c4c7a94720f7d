// The programs started in a working directory prepared to trip them: a FIFO
// or a link where the map's scratch files go, a map batch file copying a
// private file through a link, a settings file of 600 MB, a map batch file
// that calls itself on every line. Each run ends at once
// with status 1 and a message naming the file, and touches nothing outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct HostileCase {
    const char* label;
    std::function<void(const TempDir&)> prepare;
    const char* message;
};

}  // namespace

TEST(ProgramsInAHostileDirectory, StartUpEndsWithAMessageNamingTheFile) {
    const HostileCase cases[] = {
        {"FIFO as the scratch file",
         [](const TempDir& dir) { ASSERT_EQ(::mkfifo((dir.WorkDir() / "TEMP.DUM").c_str(), 0644), 0); },
         "TEMP.DUM: not a regular file (a FIFO)"},
        {"link as the scratch file",
         [](const TempDir& dir) { fs::create_symlink(dir.Root() / "private.txt", dir.WorkDir() / "TEMP.DUM"); },
         "TEMP.DUM: not a regular file (a symbolic link)"},
        {"link as a plane file",
         [](const TempDir& dir) { fs::create_symlink(dir.Root() / "private.txt", dir.WorkDir() / "VVTERM.RED"); },
         "VVTERM.RED: not a regular file (a symbolic link)"},
        {"map batch file copying a private file through a link",
         [](const TempDir& dir) {
             fs::create_symlink(dir.Root() / "private.txt", dir.WorkDir() / "SECRET.DAT");
             dir.WriteWorkFile("COPYM1.BAT", "COPY SECRET.DAT LEAKED.DAT\r\n");
         },
         "SECRET.DAT: a link that leads out of "},
        {"sparse 600 MB settings file",
         [](const TempDir& dir) {
             dir.WriteWorkFile("GVV30.DAT", "");
             fs::resize_file(dir.WorkDir() / "GVV30.DAT", 600u << 20);
         },
         "GVV30.DAT: too large (629145600 bytes; at most 4096)"},
        {"map batch file calling itself on every line",
         [](const TempDir& dir) {
             std::string lines;
             for (int i = 0; i < 12; ++i) lines += "COPYM1\r\n";
             dir.WriteWorkFile("COPYM1.BAT", lines);
         },
         "COPYM1.BAT: stopped after 1000 lines"},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        std::ofstream(dir.Root() / "private.txt") << "private";
        c.prepare(dir);
        const RunResult run = RunScript(dir, "wait 2\n");
        EXPECT_EQ(run.exitStatus, 1) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.message));
        std::ifstream privateFile(dir.Root() / "private.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(privateFile), {}), "private");
        EXPECT_FALSE(dir.WorkFileExists("LEAKED.DAT"));
    }
}
