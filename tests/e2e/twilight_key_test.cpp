// Key W on the GVV30 map as a user sees it: off, the grey line, all three
// twilights and off again, each drawn at once; the choice kept in TWILV30.DAT
// (a line with the PC's line end, as the settings file) for the next start
// while the settings file keeps its own 14 items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/run_program.h"

using testing::HasSubstr;

namespace {

const std::string settings = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

RunResult RunMap(const TempDir& dir, const std::string& script) {
    ScriptedRun run;
    run.clock = "2026-12-21T07:30:00";
    run.script = script;
    return RunScript(dir, run);
}

}  // namespace

TEST(TwilightKey, CyclesThroughTheBandsAndBackToThePictureWithout) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", settings);
    const RunResult run = RunMap(dir, "shot off.png\nkey W\nshot grey.png\nkey w\nshot all.png\nkey W\nshot again.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(FileBytes(dir.Root() / "again.png"), FileBytes(dir.Root() / "off.png"));

    // Each step only lights night pixels of the map in their day colour, and
    // all three twilights light more than the grey line.
    const IndexedImage off = ReadIndexedPng(dir.Root() / "off.png");
    int previousLit = 0;
    for (const char* name : {"grey.png", "all.png"}) {
        const IndexedImage bands = ReadIndexedPng(dir.Root() / name);
        int lit = 0;
        for (int y = 0; y < off.height; ++y) {
            for (int x = 0; x < off.width; ++x) {
                if (bands.At(x, y) == off.At(x, y)) continue;
                ++lit;
                ASSERT_EQ(bands.At(x, y), off.At(x, y) + 8) << name << " at " << x << "," << y;
                ASSERT_TRUE(x > 65 && x < 639 && y > 47 && y < 446) << name << " at " << x << "," << y;
            }
        }
        EXPECT_GT(lit, previousLit) << name;
        previousLit = lit;
    }
    EXPECT_EQ(dir.ReadWorkFile("TWILV30.DAT"), "0\r\n");
    EXPECT_EQ(dir.ReadWorkFile("GVV30.DAT"), settings);
}

TEST(TwilightKey, TheChoiceIsKeptForTheNextStartBesideTheSettings) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", settings);
    ASSERT_EQ(RunMap(dir, "key W\nshot grey.png\n").exitStatus, 0);
    EXPECT_EQ(dir.ReadWorkFile("TWILV30.DAT"), "1\r\n");

    const RunResult next = RunMap(dir, "shot next.png\nkey ESC\nkey Q\nkey X\n");
    ASSERT_EQ(next.exitStatus, 0) << next.errors;
    EXPECT_EQ(FileBytes(dir.Root() / "next.png"), FileBytes(dir.Root() / "grey.png"));
    // Quitting saves the settings: still 14 items on one line.
    const std::string saved = dir.ReadWorkFile("GVV30.DAT");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), ','), 13) << saved;
    EXPECT_EQ(dir.ReadWorkFile("TWILV30.DAT"), "1\r\n");
}

TEST(TwilightKey, ADamagedChoiceFileTakesTheErrorPathNamingIt) {
    for (const char* content : {"3\n", "-1\n", "1,2\n", "grey\n"}) {
        TempDir dir;
        dir.WriteWorkFile("GVV30.DAT", settings);
        dir.WriteWorkFile("TWILV30.DAT", content);
        const RunResult run = RunMap(dir, "shot map.png\n");
        EXPECT_EQ(run.exitStatus, 1) << content;
        EXPECT_THAT(run.errors, HasSubstr("TWILV30.DAT")) << content;
    }
}
