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

// The map's scratch files are kept in memory: a FIFO or links standing under
// their names are neither opened nor changed, and the map runs and quits.
TEST(ProgramsInAHostileDirectory, EntriesNamedLikeTheScratchFilesAreLeftAlone) {
    TempDir dir;
    std::ofstream(dir.Root() / "private.txt") << "private";
    ASSERT_EQ(::mkfifo((dir.WorkDir() / "TEMP.DUM").c_str(), 0644), 0);
    fs::create_symlink(dir.Root() / "private.txt", dir.WorkDir() / "VVTERM.RED");
    fs::create_symlink(dir.Root() / "private.txt", dir.WorkDir() / "TEMPMAP.BLU");
    const RunResult run = RunScript(dir, "wait 200\nkey ESC\nkey Q\nkey ENTER\n");
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(fs::symlink_status(dir.WorkDir() / "TEMP.DUM").type(), fs::file_type::fifo);
    for (const char* link : {"VVTERM.RED", "TEMPMAP.BLU"})
        EXPECT_EQ(fs::symlink_status(dir.WorkDir() / link).type(), fs::file_type::symlink) << link;
    std::ifstream privateFile(dir.Root() / "private.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(privateFile), {}), "private");
}
