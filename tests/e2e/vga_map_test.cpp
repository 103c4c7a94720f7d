// The GVV30 map as a user sees it, run headless from start-up: the day mask
// against the terminator at the solstices and an equinox for two observers,
// the Sun's place, the mouse read-out, the brightness and map keys, the
// option panel and the hourly recomputation after a chart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "core/zone_clock.h"
#include "platform/machine.h"
#include "support/headless_machine.h"
#include "support/run_program.h"
#include "vga/map_rotation.h"
#include "vga/projection.h"

namespace {
using ::testing::HasSubstr;

struct Place {
    const char* name;
    float zone, latitude, longitude;
    int latD, latM, lonD, lonM;
};
const Place cleveland{"Cleveland", 5, 41.5f, 81.7f, 41, 30, 81, 42};
const Place tokyo{"Tokyo", 15, 35.68f, -139.77f, 35, 41, -139, 46};

// A settings line: brightness, zone lines, read-out, map, cities as given.
std::string Settings(const Place& o, int brightness = 8, int zoneLines = 0, int readout = 0, int map = 1,
                     int cities = 0) {
    return std::to_string(o.zone) + "," + std::to_string(o.latitude) + "," + std::to_string(o.longitude) + "," +
           std::to_string(o.latD) + "," + std::to_string(o.latM) + "," + std::to_string(o.lonD) + "," +
           std::to_string(o.lonM) + ",0,0," + std::to_string(brightness) + "," + std::to_string(zoneLines) + "," +
           std::to_string(readout) + "," + std::to_string(map) + "," + std::to_string(cities) + "\n";
}

RunResult RunMap(TempDir& dir, const std::string& settings, const std::string& clock, const std::string& script) {
    dir.WriteWorkFile("GVV30.DAT", settings);
    dir.WriteWorkFile("HLITEV30.DAT", "0\n");
    ScriptedRun run;
    run.clock = clock;
    run.script = script;
    return RunScript(dir, run);
}

// The Sun as the program computes it for the observer's clock reading.
struct SunNow {
    float declinationDeg, eotHours;
};
SunNow SunAt(const Place& o, const std::string& clock) {
    TempDir dir;
    HeadlessMachine machine(FileSystem(dir.WorkDir(), GV_DATA_DIR_FOR_TESTS), ClockSeconds(clock));
    ProgramState state(Edition::Vga);
    state.observer.zone = o.zone;
    state.observer.latitude.decimal = o.latitude;
    state.observer.longitude.decimal = o.longitude;
    SetPcClockZone(machine, state.observer);
    UpdateEphemeris(machine, state);
    return {state.sky.sun.declinationDeg, static_cast<float>(state.sky.sun.equationOfTimeHours)};
}

float TerminatorLatitude(float t, float declinationDeg, float eotHours) {
    const double h = (180.0 - (t + eotHours) * 15.0) * M_PI / 180.0;
    double a = std::atan(std::tan(declinationDeg * M_PI / 180.0) / std::cos(h)) * 180.0 / M_PI;
    if (a < 0) a += 180;
    return static_cast<float>(std::fmin(std::fmax(a, 20.0), 170.0) - 90);
}

std::string Cells(const std::vector<std::string>& rows, int row, int column, int count) {
    return rows[row - 1].substr(column - 1, count);
}
}  // namespace

TEST(VgaMap, DayMaskFollowsTheTerminatorAndTheSunStandsAtNoon) {
    const char* instants[] = {"2024-06-20T16:51:00", "2024-12-21T04:20:00", "2024-03-20T10:06:00"};
    for (const Place& o : {cleveland, tokyo}) {
        for (const char* clock : instants) {
            TempDir dir;
            const RunResult run = RunMap(dir, Settings(o), clock, "shot map.png\n");
            ASSERT_EQ(run.exitStatus, 0) << run.errors;
            const IndexedImage shot = ReadIndexedPng(dir.Root() / "map.png");
            const SunNow sun = SunAt(o, clock);
            const int sunX = static_cast<int>(std::lround(HoursToX(12 - sun.eotHours)));
            const int sunY = LatitudeToY(sun.declinationDeg);
            const std::string what = std::string(o.name) + " " + clock;
            EXPECT_EQ(shot.At(sunX, sunY), 8) << what;
            EXPECT_EQ(shot.At(sunX + 3, sunY - 5), 8) << what;

            int checked = 0;
            for (int x = 70; x <= 636; x += 6) {
                const float t = (x - 63) / 24.0f;
                const float noon = 12 - sun.eotHours;
                if (std::fabs(t - noon + 6) < 0.4f || std::fabs(t - noon - 6) < 0.4f) continue;  // steep joins
                if (std::abs(x - 351) < 12) continue;                                            // Sun, analemma
                const int curve = LatitudeToY(TerminatorLatitude(t, sun.declinationDeg, sun.eotHours));
                for (int y = 52; y <= 440; y += 8) {
                    if (std::abs(y - curve) < 4) continue;
                    const bool lit = (y < curve) == (sun.declinationDeg >= 0);
                    const int pixel = shot.At(x, y);
                    if (pixel == 8 || pixel == 7) continue;  // Moon glyph, observer cross, frame
                    EXPECT_EQ((pixel & 8) != 0, lit) << what << " at " << x << ',' << y;
                    ++checked;
                }
            }
            EXPECT_GT(checked, 3000) << what;
            for (int y = 48; y <= 445; ++y)
                for (int x = 63; x <= 64; ++x) ASSERT_EQ(shot.At(x, y) & 8, 0) << what << " at " << x << ',' << y;
        }
    }
}

TEST(VgaMap, MouseReadoutNamesLatitudeLongitudeAndCity) {
    // Greenwich noon: G = 0, cut 638, so the look-up column x + 638 passes 639 once or twice.
    struct Case {
        int x, y;
        const char* city;
        const char* lat;
        const char* lon;
    };
    const Case cases[] = {
        {593, 339, "Sydney, Australia  ", nullptr, " Lon: -151 15 "},  // t = 1231, less 576 twice
        {182, 181, "Moose Jaw, Canada  ", nullptr, nullptr},
        {182, 183, "                   ", nullptr, nullptr},
        {537, 334, "Perth, Australia   ", nullptr, nullptr},
        {537, 336, "                   ", nullptr, nullptr},
        {216, 209, "Cincinnati, Ohio   ", nullptr, nullptr},
        {218, 209, "                   ", nullptr, nullptr},
        {351, 280, "                   ", " Lat:  - 0  4 ", nullptr},  // just south of the equator
    };
    const Place greenwich{"Greenwich", 0, 51.48f, 0, 51, 29, 0, 0};
    for (const auto& c : cases) {
        TempDir dir;
        const std::string script =
            "mouse " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 0.2\ntext t.txt\n";
        const RunResult run = RunMap(dir, Settings(greenwich, 8, 0, 1), "2024-06-15T12:00:00", script);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        const auto rows = ReadTextDump(dir.Root() / "t.txt");
        EXPECT_EQ(Cells(rows, 4, 62, 19), c.city) << c.x << ',' << c.y;
        if (c.lat) {
            EXPECT_EQ(Cells(rows, 27, 67, 14), c.lat) << c.x << ',' << c.y;
        }
        if (c.lon) {
            EXPECT_EQ(Cells(rows, 28, 67, 14), c.lon) << c.x << ',' << c.y;
        }
    }
}

TEST(VgaMap, BrightnessStopsAtItsLimitsAndTheMapSwitchKeepsTheLevel) {
    auto palette = [](const Place& o, int level, int map, const std::string& keys) {
        TempDir dir;
        const RunResult run = RunMap(dir, Settings(o, level, 0, 0, map), "2024-06-15T12:00:00", keys + "shot p.png\n");
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        return ReadIndexedPng(dir.Root() / "p.png").palette;
    };
    EXPECT_EQ(palette(cleveland, 15, 1, "key UP\n"), palette(cleveland, 15, 1, ""));
    EXPECT_EQ(palette(cleveland, 1, 1, "key DOWN\n"), palette(cleveland, 1, 1, ""));
    EXPECT_EQ(palette(cleveland, 8, 1, "key DOWN\n"), palette(cleveland, 7, 1, ""));
    EXPECT_EQ(palette(cleveland, 8, 1, "key UP\nkey UP\n"), palette(cleveland, 10, 1, ""));
    EXPECT_NE(palette(cleveland, 8, 1, ""), palette(cleveland, 7, 1, ""));
    EXPECT_EQ(palette(cleveland, 5, 1, "key 2\n"), palette(cleveland, 5, 2, ""));
    EXPECT_EQ(palette(cleveland, 5, 2, "key 1\n"), palette(cleveland, 5, 1, ""));
    // Settings outside the table are brought to its limits.
    EXPECT_EQ(palette(cleveland, 40, 7, ""), palette(cleveland, 15, 2, ""));
    EXPECT_EQ(palette(cleveland, -3, 0, ""), palette(cleveland, 1, 1, ""));
}

TEST(VgaMap, OptionPanelComesWithTheFirstMAndGoesWithTheSecond) {
    TempDir dir;
    const RunResult run =
        RunMap(dir, Settings(cleveland), "2024-06-15T12:00:00", "key M\ntext one.txt\nkey m\ntext two.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "one.txt"), HasSubstr("MAP OPTION KEYS"));
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "one.txt"), HasSubstr("T - Time Zone lines on/off"));
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "two.txt"), ::testing::Not(HasSubstr("MAP OPTION KEYS")));
}

TEST(VgaMap, AChartOverTheTopOfTheHourStillBringsTheRecomputation) {
    // Greenwich 11:59:55: the dates either side of the date line turn at the
    // hour whose middle is 12:00 UT. The chart holds the loop over second 1
    // of minute 0; the new hour is recomputed when it ends all the same.
    const Place greenwich{"Greenwich", 0, 51.48f, 0, 51, 29, 0, 0};
    TempDir dir;
    const RunResult run = RunMap(dir, Settings(greenwich), "2024-06-15T11:59:55",
                                 "text before.txt\nkey E\nwait 10\nkey SPACE\ntext after.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const auto before = ReadTextDump(dir.Root() / "before.txt");
    const auto after = ReadTextDump(dir.Root() / "after.txt");
    EXPECT_EQ(Cells(before, 1, 1, 6), "JUN 14");
    EXPECT_EQ(Cells(before, 2, 1, 6), "JUN 15");
    EXPECT_EQ(Cells(after, 1, 1, 6), "JUN 15");
    EXPECT_EQ(Cells(after, 2, 1, 6), "JUN 16");
    EXPECT_EQ(Cells(after, 24, 1, 5), "12:00");
}

TEST(VgaMap, EscapeLeavesForTheMainMenu) {
    TempDir dir;
    const RunResult run = RunMap(dir, Settings(cleveland), "2024-06-15T12:00:00", "key ESC\ntext menu.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "menu.txt"), HasSubstr("M A I N   M E N U"));
}

TEST(VgaMap, ZoneFormShowsTheUnturnedMapWithZoneLinesAtBrightnessEight) {
    TempDir dir;
    const RunResult run = RunMap(dir, Settings(cleveland, 3), "2024-06-15T12:00:00",
                                 "key ESC\nkey C\nkey Z\nline MAP\nshot zones.png\nkey SPACE\nline 5\n"
                                 "key ESC\nkey C\nkey P\nshot map.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage zones = ReadIndexedPng(dir.Root() / "zones.png");
    ASSERT_EQ(zones.width, 640);
    int zoneLinePixels = 0, dayPixels = 0;
    for (int y = 48; y < 446; ++y)
        for (int x = 64; x < 639; ++x) {
            zoneLinePixels += zones.At(x, y) == 7;
            dayPixels += zones.At(x, y) >= 8;
        }
    EXPECT_GT(zoneLinePixels, 500);
    EXPECT_EQ(dayPixels, 0);  // the prepared picture alone, without the day mask
    // Brightness 8 for the zone map, the settings' 3 again on the map after it.
    TempDir at8, at3;
    const auto level = [](TempDir& d, int brightness) {
        EXPECT_EQ(RunMap(d, Settings(cleveland, brightness), "2024-06-15T12:00:00", "shot p.png\n").exitStatus, 0);
        return ReadIndexedPng(d.Root() / "p.png").palette;
    };
    EXPECT_EQ(zones.palette, level(at8, 8));
    EXPECT_EQ(ReadIndexedPng(dir.Root() / "map.png").palette, level(at3, 3));
}

TEST(VgaMap, MapIsRedrawnEvery150SecondsOncePerTrigger) {
    // The option panel stays until the next redraw, so it shows whether one came.
    struct Case {
        const char* clock;
        bool redrawn;
    };
    const Case cases[] = {
        {"2024-06-15T10:22:29", true},   // minute ending in 2: second 30
        {"2024-06-15T10:27:29", true},   // ending in 7
        {"2024-06-15T10:23:29", false},  // ending in 3: no refresh
        {"2024-06-15T10:25:00", true},   // ending in 5: second 1
        {"2024-06-15T10:26:00", false},
        {"2024-06-15T10:20:29", false},  // ending in 0 refreshes at second 1, not 30
    };
    for (const auto& c : cases) {
        TempDir dir;
        const RunResult run =
            RunMap(dir, Settings(cleveland), c.clock, "key M\nwait 0.5\ntext before.txt\nwait 1\ntext after.txt\n");
        ASSERT_EQ(run.exitStatus, 0) << run.errors << c.clock;
        EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "before.txt"), HasSubstr("MAP OPTION KEYS")) << c.clock;
        EXPECT_EQ(ReadTextDumpJoined(dir.Root() / "after.txt").find("MAP OPTION KEYS") == std::string::npos, c.redrawn)
            << c.clock;
    }
    // Within the trigger second the redraw is not repeated: a panel opened
    // after it stays (and the run does not spin on the trigger).
    TempDir dir;
    const RunResult run = RunMap(dir, Settings(cleveland), "2024-06-15T10:25:00",
                                 "wait 1.4\nkey M\nwait 0.3\ntext same.txt\nwait 1\ntext next.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "same.txt"), HasSubstr("MAP OPTION KEYS"));
    EXPECT_THAT(ReadTextDumpJoined(dir.Root() / "next.txt"), HasSubstr("MAP OPTION KEYS"));
}

TEST(VgaMap, EachScriptLineSeesTheMapItsPreviousLineLedTo) {
    // A second pointer move is read out before the next line, not the first one again.
    TempDir moved;
    RunResult run = RunMap(moved, Settings(cleveland, 8, 0, 1), "2024-06-15T12:00:00",
                           "wait 1\nmouse 471 179\nmouse 300 200\ntext a.txt\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    auto rows = ReadTextDump(moved.Root() / "a.txt");
    EXPECT_EQ(Cells(rows, 4, 62, 19), "                   ");  // not "London, England"
    EXPECT_EQ(Cells(rows, 27, 67, 14), " Lat:  +43  9 ");
    EXPECT_EQ(Cells(rows, 28, 67, 14), " Lon: +106 53 ");

    // At a redraw second (10:25:01) the read-out and the observer cross are
    // back on the new picture before the next line.
    TempDir redrawn;
    run = RunMap(redrawn, Settings(cleveland, 8, 0, 1), "2024-06-15T10:25:00",
                 "mouse 471 179\nwait 1\ntext a.txt\nshot a.png\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    rows = ReadTextDump(redrawn.Root() / "a.txt");
    EXPECT_EQ(Cells(rows, 24, 1, 8), "15:25:01");
    EXPECT_EQ(Cells(rows, 27, 67, 14), " Lat:  +51 39 ");
    const IndexedImage shot = ReadIndexedPng(redrawn.Root() / "a.png");
    const int crossX = static_cast<int>(TurnedLongitudeColumn(cleveland.longitude, ComputeMapRotation(10, 25, 0, 5)));
    const int crossY = LatitudeToY(cleveland.latitude);
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(int{shot.At(crossX + dx, crossY + dy)}, 8) << "cross at " << crossX + dx << ',' << crossY + dy;
}
