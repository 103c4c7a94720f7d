#include "platform/displays/output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    EXPECT_EQ(WriteOutputFile(file, Bytes("first\n")), "");
    ::umask(oldMask);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));

    fs::permissions(file, fs::perms(0600));
    EXPECT_EQ(WriteOutputFile(file, Bytes("second\n")), "");
    EXPECT_EQ(Content(file), "second\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));

    EXPECT_THAT(WriteOutputFile(dir.Root(), Bytes("x")), testing::HasSubstr("Is a directory"));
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
    EXPECT_EQ(WriteOutputFile(link, Bytes("new")), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Content(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0604));

    const fs::path dangling = dir.Root() / "gone.png";
    fs::create_symlink(dir.WorkDir() / "missing" / "x.png", dangling);
    EXPECT_THAT(WriteOutputFile(dangling, Bytes("x")), testing::HasSubstr("cannot write " + dangling.string()));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(dir.WorkDir() / "missing"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Root())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gone.png", "map.png", "work"}));
}
