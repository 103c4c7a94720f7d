// Leaving the program: Q with the exit screen, nothing left behind but the
// settings, and the error path on a damaged settings file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/run_program.h"

namespace {

using ::testing::HasSubstr;

// 36 stars with single blanks between them, 71 characters wide. With 5 blanks before it and 4
// after, it fills an 80-column row.
const char* const FrameLine = "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// The script stops at the exit screen without pressing the key that would leave it, and the run
// must still end with status 0.
TEST(Quit, QShowsTheFramedExitScreenUntilAKey) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n");
    ScriptedRun scripted;
    // The lower-case q is deliberate: the other tests in this file send Q, so between them both
    // cases are covered.
    scripted.script = "key ESC\nkey q\ntext exit.txt\n";
    const RunResult run = RunScript(dir, scripted);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const std::vector<std::string> rows = ReadTextDump(dir.Root() / "exit.txt");
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], std::string(5, ' ') + FrameLine + std::string(4, ' '));
    EXPECT_EQ(rows[20], rows[0]);
    // row counts from 1 as on the screen, hence rows[row - 1]. Rows 2 to 20 lie between the two
    // full star lines, which are rows[0] and rows[20].
    for (int row = 2; row <= 20; ++row) {
        const std::string& r = rows[row - 1];
        EXPECT_EQ(r.substr(0, 5), "     ") << "row " << row;
        EXPECT_EQ(r[5], '*') << "row " << row;
        EXPECT_EQ(r[75], '*') << "row " << row;
        // substr(76) runs to the end of the string, so this also pins the row at exactly 80
        // characters.
        EXPECT_EQ(r.substr(76), "    ") << "row " << row;
        // Centred: the blanks on either side differ by at most one.
        const std::string inner = r.substr(6, 69);
        const size_t first = inner.find_first_not_of(' ');
        // On a blank row both searches return npos, which is no position to measure a margin from,
        // so such rows skip the centring check.
        if (first == std::string::npos)
            continue;
        // inner has indices 0 to 68. An odd spare blank must go to the right: a 21-character text
        // leaves 24 and 24, a 20-character one leaves 24 and 25.
        const size_t right = 68 - inner.find_last_not_of(' ');
        EXPECT_TRUE(right == first || right == first + 1) << "row " << row << ": " << r;
    }
    // The notice lines 1, 2, 4, 8, 11, 15 and 18 (rows 2, 3, 5, 9, 12, 16, 19) are blank.
    for (int row : {3, 5, 9, 12, 16, 19})
        EXPECT_EQ(rows[row - 1].substr(6, 69), std::string(69, ' ')) << "row " << row;
    // The settings were saved before the exit screen.
    EXPECT_THAT(dir.ReadWorkFile("GVV30.DAT"), HasSubstr(","));
}

TEST(Quit, TheExitScreenColours) {
    TempDir dir;
    ScriptedRun scripted;
    scripted.script = "key ESC\nkey Q\nshot exit.png\n";
    const RunResult run = RunScript(dir, scripted);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage shot = ReadIndexedPng(dir.Root() / "exit.png");
    // Some pixel of the frame star (row 1, column 6) is in colour 11, of the
    // title's "G" (row 2, column 28) in 14; the prompt's "P" (row 23, column 31) too.
    auto cellHas = [&](int row, int column, int colour) {
        // Cells are 8 pixels wide and 16 high, counted from 1. Row 2, column 28 therefore covers y
        // 16 to 31 and x 216 to 223.
        for (int y = (row - 1) * 16; y < row * 16; ++y)
            for (int x = (column - 1) * 8; x < column * 8; ++x)
                if (shot.At(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(cellHas(1, 6, 11));
    EXPECT_TRUE(cellHas(2, 28, 14));
    // Finding 14 alone would not exclude a title cell that also contains the frame's colour, so 11
    // is ruled out separately.
    EXPECT_FALSE(cellHas(2, 28, 11));
    EXPECT_TRUE(cellHas(23, 31, 14));
}

// The map's scratch files are the program's own, in its memory: files of
// their names in the working directory (another program's) stay.
TEST(Quit, AKeyEndsTheProgramLeavingOnlyTheSettingsAndOthersFiles) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,0.25,8,1,0,1,1\n");
    const std::vector<std::string> others = {"KEEP.TXT", "TEMP.DUM", "TEMPMAP.BLU"};
    for (const std::string& name : others) dir.WriteWorkFile(name, "x");
    ScriptedRun scripted;
    scripted.script = "key ESC\nkey Q\nkey ENTER\n";
    const RunResult run = RunScript(dir, scripted);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    const std::set<std::string> kept = {"GVV30.DAT", "HLITEV30.DAT", "KEEP.TXT", "TEMP.DUM", "TEMPMAP.BLU"};
    for (const auto& entry : std::filesystem::directory_iterator(dir.WorkDir()))
        EXPECT_TRUE(kept.count(entry.path().filename().string())) << entry.path();
    for (const std::string& name : others) EXPECT_EQ(dir.ReadWorkFile(name), "x") << name;
    // Saved again at quit, with the offset it had.
    EXPECT_THAT(dir.ReadWorkFile("GVV30.DAT"), HasSubstr(".25"));
}

TEST(Quit, TheCgaEditionNeitherSavesNorDeletes) {
    TempDir dir;
    // The trailing zeros in 41.50 and 81.70 help the exact comparison below notice a rewrite that
    // merely formats the numbers differently.
    const std::string settings = "5,41.50,81.70,41,30,81,42,0,0\n";
    dir.WriteWorkFile("GVC30.DAT", settings);
    dir.WriteWorkFile("TEMP.DUM", "x");
    ScriptedRun scripted;
    scripted.program = GV_GVC30_PATH;
    scripted.script = "key ESC\nkey Q\ntext exit.txt\nkey ENTER\n";
    const RunResult run = RunScript(dir, scripted);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    // Index 22 is screen row 23, and offset 30 is column 31, where the 21-character prompt starts.
    EXPECT_EQ(ReadTextDump(dir.Root() / "exit.txt")[22].substr(30, 21), "PRESS ANY KEY TO EXIT");
    EXPECT_EQ(dir.ReadWorkFile("GVC30.DAT"), settings);
    EXPECT_TRUE(dir.WorkFileExists("TEMP.DUM"));
}

TEST(ErrorPath, ADamagedSettingsFileEndsWithStatusOneAndNamesTheFile) {
    struct Case {
        const char* what;
        const char* file;
        // A std::string, because the binary case contains zero bytes that would end a C string
        // early. Its explicit length of 10 keeps them.
        std::string content;
    };
    const Case cases[] = {
        {"record cut short", "GVV30.DAT", "5,41.5,81.7\n"},
        {"text for a number", "GVV30.DAT", "5,41.5,81.7,41,30,81,42,0,zero,8,1,0,1,1\n"},
        {"binary junk", "GVV30.DAT", std::string("\x89PNG\r\n\x1a\n\x00\x00", 10)},
        {"too many locations", "HLITEV30.DAT", "12\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.WriteWorkFile(c.file, c.content);
        ScriptedRun scripted;
        scripted.script = "text never.txt\n";
        const RunResult run = RunScript(dir, scripted);
        EXPECT_EQ(run.exitStatus, 1) << c.what;
        EXPECT_THAT(run.errors, HasSubstr(c.file)) << c.what;
        // The script's only command would create this file, so its absence shows that the program
        // stopped before running the script.
        EXPECT_FALSE(std::filesystem::exists(dir.Root() / "never.txt")) << c.what;
    }
}

}  // namespace
