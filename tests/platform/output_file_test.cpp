/*
 * Checks WriteOutputFile on a temporary directory: the mode it gives a new and a replaced file,
 * the error for a target that is a directory, and that no extra file stays beside the output.
 */
#include "platform/output_file.h"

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
    // A new file's usual 0666 less the mask 027 gives the 0640 expected below. The mask belongs to
    // the whole process, so it is put back for other tests.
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
    // directory_iterator promises no order, so the exact comparison needs sorted names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shot.txt", "work"}));
}
