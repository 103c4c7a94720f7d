// GVC30 as a user meets it, headless: the map at start-up with its panel and
// the sunlit side, Escape to the menus and P back, the five-minute turn, the
// zone finder after a new position and the zone map of the zone form.
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace {

const std::string NewYorkSettings = "5,40.7,74,40,42,74,0,0,0\n";

RunResult RunGvc30(TempDir& dir, const std::string& script, const std::string& clock = "2024-06-15T12:00:00") {
    dir.WriteWorkFile("GVC30.DAT", NewYorkSettings);
    dir.WriteWorkFile("HLITEC30.DAT", "0\n");
    ScriptedRun run;
    run.program = GV_GVC30_PATH;
    run.script = script;
    run.clock = clock;
    return RunScript(dir, run);
}

// Pixels of colour in column x between rows top and bottom.
int CountInColumn(const IndexedImage& shot, int x, int top, int bottom, int colour) {
    int n = 0;
    for (int y = top; y <= bottom; ++y) n += shot.At(x, y) == colour;
    return n;
}

}  // namespace

TEST(Gvc30Map, StartsOnTheMapWithItsPanelAndTheSunlitSide) {
    TempDir dir;
    const RunResult run = RunGvc30(dir, "wait 2\nshot map.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage shot = ReadIndexedPng(dir.Root() / "map.png");
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 200);
    // Noon in New York: the sea at local noon is painted, at local 1 a.m. it is not.
    EXPECT_GT(CountInColumn(shot, 174, 19, 185, 1), 40);
    EXPECT_EQ(CountInColumn(shot, 42, 60, 170, 1), 0);
    // The frame, the key hint's box, and "12:" of the local clock (the "1": .#. ##. .#. .#. ###).
    EXPECT_EQ(shot.At(30, 100), 2);
    EXPECT_EQ(shot.At(290, 199), 1);
    EXPECT_EQ(shot.At(1, 139), 3);
    EXPECT_EQ(shot.At(0, 139), 0);
    EXPECT_EQ(shot.At(0, 140), 3);
    EXPECT_EQ(shot.At(2, 143), 3);
    // The palette is palette 1 on black: cyan, magenta, white.
    EXPECT_EQ(shot.palette[0], (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(shot.palette[3], (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST(Gvc30Map, EscapeShowsTheMainMenuAndPReturnsToTheMap) {
    TempDir dir;
    const RunResult run = RunGvc30(dir, "wait 1\nkey ESC\nwait 1\ntext menu.txt\nkey P\nwait 1\nshot again.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(ReadTextDumpJoined(dir.Root() / "menu.txt").find("M A I N   M E N U"), std::string::npos);
    const IndexedImage again = ReadIndexedPng(dir.Root() / "again.png");
    EXPECT_EQ(again.width, 320);
    EXPECT_EQ(again.At(30, 100), 2);
}

TEST(Gvc30Map, TheMapTurnsOneColumnAtTheFiveMinuteMark) {
    TempDir dir;
    const RunResult run = RunGvc30(dir, "wait 1\nshot before.png\nwait 3\nshot after.png\n", "2024-06-15T12:04:57");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage before = ReadIndexedPng(dir.Root() / "before.png");
    const IndexedImage after = ReadIndexedPng(dir.Root() / "after.png");
    // The world image inside the frame, away from the Sun, Moon and marks:
    // every column of a band of rows moved one to the right.
    int moved = 0, compared = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 32; x < 317; ++x) {
            if (before.At(x, y) == 3 || after.At(x + 1, y) == 3) continue;
            ++compared;
            moved += before.At(x, y) == after.At(x + 1, y);
        }
    EXPECT_GT(moved, compared * 99 / 100);
}

TEST(Gvc30Map, ANewPositionRunsTheZoneFinderWhichShowsEachZone) {
    TempDir dir;
    const RunResult run =
        RunGvc30(dir, "key ESC\nkey C\nkey L\nkey N\nline 35,42\nline -139,42\nkey C\nshot finder.png\ntext finder.txt\nwait 3\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    // Tokyo: zone 15, saved with the position.
    EXPECT_EQ(dir.ReadWorkFile("GVC30.DAT").substr(0, 3), "15,");
    // The first zone tried, on the graphics screen with its frame and line of text.
    const IndexedImage finder = ReadIndexedPng(dir.Root() / "finder.png");
    EXPECT_EQ(finder.width, 320);
    EXPECT_EQ(finder.At(30, 100), 3);
    EXPECT_NE(ReadTextDumpJoined(dir.Root() / "finder.txt").find("FINDING TIME ZONE GRAPHICALLY:  ZONE 11"), std::string::npos);
}

TEST(Gvc30Map, TheZoneFormShowsTheZoneMapUntilAKey) {
    TempDir dir;
    const RunResult run = RunGvc30(dir, "key ESC\nkey C\nkey Z\nline MAP\nshot zones.png\nkey X\ntext form.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage zones = ReadIndexedPng(dir.Root() / "zones.png");
    EXPECT_EQ(zones.width, 320);
    EXPECT_EQ(zones.At(29, 100), 2);   // the box around the turned image
    EXPECT_EQ(zones.At(100, 199), 3);  // the start of "PRESS ANY KEY ..."
    EXPECT_NE(ReadTextDumpJoined(dir.Root() / "form.txt").find("There are 24 TIME ZONES"), std::string::npos);
}
