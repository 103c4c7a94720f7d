// The CGA map loop driven by a script: a composition made during a trigger
// second is not turned again, the five-minute turn happens once, the hourly
// rebuild puts the image where a fresh entry would, the observer blinks, and
// Escape leaves for the main menu.
#include "cga/cga_map_display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cga/cga_projection.h"
#include "core/program_state.h"
#include "platform/dos/memory_image.h"
#include "platform/machine.h"
#include "support/cga_rig.h"
#include "support/run_program.h"

namespace {

struct LoopRun {
    CgaMapImages images;
    NextScreen next = NextScreen::Quit;
    CgaPixel observer;
};

ProgramState NewYork(float zone = 5) {
    ProgramState state(Edition::Cga);
    state.observer.latitude.decimal = 40.7f;
    state.observer.longitude.decimal = 74;
    state.observer.zone = zone;
    return state;
}

// Enters the map at clockStart, lets the script run, and keeps the layers.
LoopRun RunMap(const std::string& clockStart, const std::string& script, float zone = 5) {
    CgaRig rig(clockStart, script);
    ProgramState state = NewYork(zone);
    CgaMapDisplay map;
    LoopRun run;
    run.next = map.Show(rig.machine, state);
    run.images = map.Images();
    run.observer = map.ObserverPixel();
    return run;
}

// The layers as the composition at clockStart leaves them, before any pass of the loop.
CgaMapImages ComposedAt(const std::string& clockStart, float zone = 5) {
    CgaRig rig(clockStart);
    ProgramState state = NewYork(zone);
    CgaMapDisplay map;
    LoadMemoryImage(rig.Draw(), rig.machine.Files(), "MAPC30.DAT");
    CopyScreen(rig.Draw(), map.Images().baseMap);
    map.Rebuild(rig.machine, state, rig.machine.Clock().Read());
    return map.Images();
}

// The turned world inside the frame, row by row (columns 31 to 318).
std::vector<std::vector<uint8_t>> World(const CgaMapImages& images) {
    std::vector<std::vector<uint8_t>> rows;
    for (int y = CgaFrameTop; y <= CgaFrameBottom; ++y) {
        auto begin = images.mapBody.pixels.begin() + y * images.mapBody.width;
        std::vector<uint8_t> row(begin, begin + images.mapBody.width);
        row.push_back(images.mapEdgeColumn.pixels[static_cast<size_t>(y)]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::vector<uint8_t>> TurnedOnce(std::vector<std::vector<uint8_t>> rows) {
    for (auto& row : rows) {
        const uint8_t last = row.back();
        row.pop_back();
        row.insert(row.begin(), last);
    }
    return rows;
}

}  // namespace

TEST(CgaMapLoop, EscapeLeavesForTheMainMenu) {
    EXPECT_EQ(RunMap("2024-06-15T10:02:00", "wait 2\nkey ESC\n").next, NextScreen::MainMenu);
}

TEST(CgaMapLoop, EnteringDuringATriggerSecondDoesNotTurnAgain) {
    const LoopRun stayed = RunMap("2024-06-15T10:05:01", "wait 3\nkey ESC\n");
    EXPECT_EQ(World(stayed.images), World(ComposedAt("2024-06-15T10:05:01")));
}

TEST(CgaMapLoop, TheFiveMinuteMarkTurnsOnce) {
    const LoopRun stayed = RunMap("2024-06-15T10:04:58", "wait 5\nkey ESC\n");
    EXPECT_EQ(World(stayed.images), TurnedOnce(World(ComposedAt("2024-06-15T10:04:58"))));
}

TEST(CgaMapLoop, TheHourlyRebuildMatchesAFreshEntry) {
    const CgaMapImages fresh = ComposedAt("2024-06-15T11:00:01");
    const LoopRun stayed = RunMap("2024-06-15T10:59:57", "wait 6\nkey ESC\n");
    EXPECT_EQ(World(stayed.images), World(fresh));
    EXPECT_EQ(stayed.images.labelLayer.pixels, fresh.labelLayer.pixels);
    EXPECT_EQ(stayed.images.terminatorLayer.pixels, fresh.terminatorLayer.pixels);
}

TEST(CgaMapLoop, AHalfHourZoneRedrawsItsLabelsWhenTheGreenwichHourChanges) {
    // Zone 18.5: at local minute 30 the Greenwich hour turns, and the labels
    // above the frame (rows 0 to 17 of the turned image) change with it.
    const CgaMapImages fresh = ComposedAt("2024-06-15T10:30:01", 18.5f);
    const LoopRun stayed = RunMap("2024-06-15T10:29:57", "wait 6\nkey ESC\n", 18.5f);
    EXPECT_EQ(stayed.images.mapBody.pixels, fresh.mapBody.pixels);
    EXPECT_NE(ComposedAt("2024-06-15T10:29:57", 18.5f).mapBody.pixels, fresh.mapBody.pixels);
}

TEST(CgaMapLoop, TheObserverBlinksMagentaInEvenSecondsAndWhiteInOddOnes) {
    TempDir dir;
    const std::string even = (dir.Root() / "even.png").string(), odd = (dir.Root() / "odd.png").string();
    const LoopRun run = RunMap("2024-06-15T10:02:10", "shot " + even + "\nwait 1\nshot " + odd + "\nkey ESC\n");
    const int x = static_cast<int>(std::lround(run.observer.x)), y = static_cast<int>(std::lround(run.observer.y));
    // New York: at 10:02 local, 0.8 columns a degree west of its local mean time column.
    EXPECT_EQ(y, static_cast<int>(CgaLatitudeToY(40.7f)));
    EXPECT_EQ(ReadIndexedPng(even).At(x, y), 2);
    EXPECT_EQ(ReadIndexedPng(odd).At(x, y), 3);
}
