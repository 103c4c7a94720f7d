#include "platform/displays/output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

TEST(OutputFile, ANewFileTakesTheUmaskAReplacedOneKeepsItsModeAndNoTemporaryStays) {
    TempDir dir;
    const fs::path file = dir.Root() / "shot.txt";
    const mode_t oldMask = ::umask(027);
    EXPECT_EQ(WriteOutputFile(file, Bytes("first\n")).Reason(), "");
    ::umask(oldMask);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));

    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ(WriteOutputFile(file, Bytes("second\n")).Reason(), "");
    EXPECT_EQ(Content(file), "second\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

    EXPECT_THAT(WriteOutputFile(dir.Root(), Bytes("x")).Reason(), testing::HasSubstr("Is a directory"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Root())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shot.txt", "work"}));
}

// A name that is a link is written through to the file it leads to, as a
// shell's redirection is: the link stays, the file behind it is replaced
// and keeps its mode. A dangling link (as /dev/stdout is when the standard
// output is closed) is refused, and nothing is made in its place.
TEST(OutputFile, ALinkIsWrittenThroughAndADanglingOneIsRefused) {
    TempDir dir;
    const fs::path target = dir.WorkDir() / "web.png";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms(0604));
    const fs::path link = dir.Root() / "map.png";
    fs::create_symlink(target, link);
    EXPECT_EQ(WriteOutputFile(link, Bytes("new")).Reason(), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Content(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0604));

    const fs::path dangling = dir.Root() / "gone.png";
    fs::create_symlink(dir.WorkDir() / "missing" / "x.png", dangling);
    EXPECT_THAT(WriteOutputFile(dangling, Bytes("x")).Reason(), testing::HasSubstr("cannot write " + dangling.string()));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(dir.WorkDir() / "missing"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Root())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gone.png", "map.png", "work"}));
}

namespace {

// The process id of a process that ran and ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

// A run killed while writing leaves its temporary file beside the output:
// empty before the rename, or the old picture after the names were swapped.
// The next write into that directory removes those a minute old whose
// writer no longer runs, and nothing else.
TEST(OutputFile, TheNextWriteRemovesTemporariesThatKilledWritersLeft) {
    const std::string ended = std::to_string(EndedProcess()), running = std::to_string(getpid());
    struct Case {
        std::string name;
        int ageSeconds;
        bool removed;
    };
    const Case cases[] = {
        {".gv-output-" + ended + "-a1b2c3", 120, true},
        {".gv-output-" + ended + "-d4e5f6", 10, false},     // too new: its writer may have just ended
        {".gv-output-" + running + "-g7h8i9", 120, false},  // its writer still runs
        {".gv-output-Xy12Zq", 120, true},                   // no writer named (an older version's)
        {".gv-write-" + ended + "-0000abcd", 120, false},   // the settings' temporaries are not this writer's
        {"map-" + ended + ".png", 120, false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::ofstream(dir.Root() / c.name) << "left";
        fs::last_write_time(dir.Root() / c.name, fs::file_time_type::clock::now() - std::chrono::seconds(c.ageSeconds));
    }
    ASSERT_EQ(WriteOutputFile(dir.Root() / "map.png", Bytes("picture")).Reason(), "");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir.Root() / c.name), !c.removed) << c.name;
    EXPECT_EQ(Content(dir.Root() / "map.png"), "picture");
}
