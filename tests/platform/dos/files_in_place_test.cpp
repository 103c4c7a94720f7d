// In-place writes of scratch files: each write leaves exactly its bytes,
// whether the old file was longer, shorter or missing, and no other file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/devices/program_error.h"
#include "platform/dos/files.h"
#include "support/run_program.h"

TEST(FileSystemInPlace, EachWriteLeavesExactlyItsBytesAndNoOtherFile) {
    TempDir dir;
    const FileSystem files(dir.WorkDir(), dir.Root());
    const std::string contents[] = {"", "twelve bytes", "8 bytes!", "a", "longer than before, again"};
    for (const std::string& content : contents) {
        files.WriteAllBytes("TEMP.DUM", std::vector<uint8_t>(content.begin(), content.end()),
                            FileSystem::Durability::InPlace);
        EXPECT_EQ(dir.ReadWorkFile("TEMP.DUM"), content);
        const std::vector<uint8_t> read = files.ReadAllBytes("temp.dum", 4096);
        EXPECT_EQ(std::string(read.begin(), read.end()), content);
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.WorkDir())) ++entries;
    EXPECT_EQ(entries, 1);
    const FileSystem nowhere(dir.Root() / "missing-dir", dir.Root());
    EXPECT_THROW(nowhere.WriteAllBytes("TEMP.DUM", {1}, FileSystem::Durability::InPlace), ProgramError);
}
