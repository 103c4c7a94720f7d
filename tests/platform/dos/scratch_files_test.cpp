// The program's scratch files: kept in memory, found before any file of their
// name, shared by copies of one file system and by nobody else, even in the
// same working directory.
#include <gtest/gtest.h>

#include <string>

#include "platform/devices/program_error.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/files.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

TEST(ScratchFiles, StayInMemoryAndAreReadBeforeAnyFileOfTheirName) {
    TempDir dir;
    WriteFile(dir.WorkDir() / "TEMP.DUM", "on the disk");
    FileSystem files(dir.WorkDir(), dir.Root());
    for (const std::string text : {"first", "second, longer", "", "3rd"}) {
        files.WriteScratch("TEMP.DUM", Bytes(text));
        EXPECT_EQ(Text(files.ReadAllBytes("temp.dum", 64)), text);
        EXPECT_EQ(Text(*files.ShareAllBytes("TEMP.DUM", 64)), text);
    }
    EXPECT_EQ(ReadFile(dir.WorkDir() / "TEMP.DUM"), "on the disk");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.WorkDir()), {}), 1);
    EXPECT_EQ(ErrorOf([&] { files.ReadAllBytes("TEMP.DUM", 2); }), "TEMP.DUM: too large (3 bytes; at most 2)");
    EXPECT_EQ(ErrorOf([&] { files.WriteScratch("../TEMP.DUM", Bytes("x")); }), "\"../TEMP.DUM\": a file name cannot hold a path");
    // Written under another spelling, a scratch file keeps one name, the last.
    files.WriteScratch("temp.dum", Bytes("lower"));
    EXPECT_EQ(files.ScratchNames(), std::vector<std::string>{"temp.dum"});
    files.RemoveScratch("Temp.Dum");
    EXPECT_EQ(Text(files.ReadAllBytes("TEMP.DUM", 64)), "on the disk");
    // No working directory at all is needed.
    FileSystem nowhere(dir.Root() / "missing", dir.Root());
    nowhere.WriteScratch("TEMP.DUM", Bytes("x"));
    EXPECT_EQ(Text(nowhere.ReadAllBytes("TEMP.DUM", 64)), "x");
}

// Two running copies in one working directory: what one copies and deletes
// is its own; the other's files are unchanged.
TEST(ScratchFiles, TwoFileSystemsInOneDirectoryNeverSeeEachOthers) {
    TempDir dir;
    WriteFile(dir.Root() / "ELEVMAP.BLU", "elevation");
    WriteFile(dir.Root() / "NATMAP.BLU", "natural");
    FileSystem first(dir.WorkDir(), dir.Root()), second(dir.WorkDir(), dir.Root());
    CommandInterpreter firstCommands(first), secondCommands(second);
    ASSERT_TRUE(firstCommands.Run("COPY ELEVMAP.BLU TEMPMAP.BLU").ok);
    ASSERT_TRUE(secondCommands.Run("COPY NATMAP.BLU TEMPMAP.BLU").ok);
    EXPECT_EQ(Text(first.ReadAllBytes("TEMPMAP.BLU", 64)), "elevation");
    ASSERT_TRUE(secondCommands.Run("DEL TEMPMAP.*").ok);
    EXPECT_EQ(Text(first.ReadAllBytes("TEMPMAP.BLU", 64)), "elevation");
    EXPECT_EQ(ErrorOf([&] { second.ReadAllBytes("TEMPMAP.BLU", 64); }), "TEMPMAP.BLU: file not found");
    EXPECT_TRUE(fs::is_empty(dir.WorkDir()));
}
