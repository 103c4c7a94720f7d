// Files written in place and held in memory: reads see the latest bytes, the
// file has them after WriteHeldFiles, and a file changed from outside between
// two waits is read and written anew rather than taken from memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/devices/program_error.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

struct HeldRig {
    TempDir dir;
    FileSystem files{dir.WorkDir(), dir.Root()};
    HeldRig() { files.HoldInPlaceWrites(); }
    void Write(const std::string& name, const std::string& text) const {
        files.WriteAllBytes(name, Bytes(text), FileSystem::Durability::InPlace);
    }
    std::string Read(const std::string& name) const { return Text(files.ReadAllBytes(name, 4096)); }
    std::string OnDisk(const std::string& name) const { return dir.ReadWorkFile(name); }
};

}  // namespace

TEST(HeldFiles, ReadsSeeTheLatestWriteAndTheFileHasItAfterTheWait) {
    HeldRig r;
    r.Write("TEMP.DUM", "first");
    EXPECT_EQ(r.OnDisk("TEMP.DUM"), "first") << "the first write goes to the file at once";
    const FileSystem copy = r.files;
    for (const std::string text : {"second, longer", "3rd", "first", ""}) {
        r.Write("TEMP.DUM", text);
        EXPECT_EQ(r.Read("TEMP.DUM"), text);
        EXPECT_EQ(Text(*copy.ShareAllBytes("TEMP.DUM", 4096)), text) << "copies share what is held";
        r.files.WriteHeldFiles();
        EXPECT_EQ(r.OnDisk("TEMP.DUM"), text);
    }
    r.Write("TEMP.DUM", "too long for the reader");
    EXPECT_THROW(r.files.ReadAllBytes("TEMP.DUM", 8), ProgramError);
    // Another spelling is looked up as usual, and finds the file up to date.
    EXPECT_EQ(r.Read("temp.dum"), "too long for the reader");
    EXPECT_EQ(r.OnDisk("TEMP.DUM"), "too long for the reader");
}

TEST(HeldFiles, AFileChangedFromOutsideAfterAWaitIsReadAndWrittenAnew) {
    struct Case {
        const char* label;
        void (*change)(const fs::path& file);
        const char* readAfter;  // the content read afterwards, or the error
    };
    // clang-format off
    const Case cases[] = {
        {"rewritten", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "outside, longer"; }, "outside, longer"},
        {"replaced", [](const fs::path& f) {
             std::ofstream(f.string() + ".new") << "swap";
             fs::rename(f.string() + ".new", f);
         }, "swap"},
        {"removed", [](const fs::path& f) { fs::remove(f); }, "TEMP.DUM: file not found"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HeldRig r;
        r.Write("TEMP.DUM", "ours");
        r.Write("TEMP.DUM", "ours again");
        r.files.WriteHeldFiles();
        c.change(r.dir.WorkDir() / "TEMP.DUM");
        std::string read;
        try {
            read = r.Read("TEMP.DUM");
        } catch (const ProgramError& e) {
            read = e.what();
        }
        EXPECT_EQ(read, c.readAfter);
        r.Write("TEMP.DUM", "written after");
        EXPECT_EQ(r.OnDisk("TEMP.DUM"), "written after") << "not held: the write goes to the file at once";
    }
}

TEST(HeldFiles, ARemovedOrReplacedFileIsNotWrittenBackAtTheWait) {
    HeldRig r;
    CommandInterpreter commands(r.files);
    r.Write("TEMP.DUM", "one");
    r.Write("TEMP.DUM", "two");
    ASSERT_TRUE(commands.Run("DEL TEMP.*").ok);
    r.Write("GVV30.DAT", "one");
    r.Write("GVV30.DAT", "two");
    r.files.WriteAllBytes("GVV30.DAT", Bytes("settings"));
    r.files.WriteHeldFiles();
    EXPECT_FALSE(r.dir.WorkFileExists("TEMP.DUM"));
    EXPECT_EQ(r.OnDisk("GVV30.DAT"), "settings");
    EXPECT_EQ(r.Read("GVV30.DAT"), "settings");
}

// Names are looked up without regard to case from one listing of the
// directory between two waits: what the program makes or removes meanwhile
// is seen at once, what others make is seen after the next wait.
TEST(HeldFiles, LookupsIgnoringCaseSeeTheProgramsOwnChangesAtOnceAndOthersAfterAWait) {
    HeldRig r;
    CommandInterpreter commands(r.files);
    EXPECT_FALSE(r.files.FindForReading("temp.dum"));
    r.Write("TEMP.DUM", "scratch");
    EXPECT_EQ(r.files.FindForReading("temp.dum"), r.dir.WorkDir() / "TEMP.DUM");
    r.files.WriteAllBytes("GVV30.DAT", Bytes("settings"));
    EXPECT_EQ(r.files.FindForReading("gvv30.dat"), r.dir.WorkDir() / "GVV30.DAT");
    ASSERT_TRUE(commands.Run("DEL TEMP.DUM").ok);
    EXPECT_FALSE(r.files.FindForReading("temp.dum"));

    std::ofstream(r.dir.WorkDir() / "OUTSIDE.DAT") << "theirs";
    r.files.WriteHeldFiles();
    EXPECT_EQ(r.files.FindForReading("outside.dat"), r.dir.WorkDir() / "OUTSIDE.DAT");
}
