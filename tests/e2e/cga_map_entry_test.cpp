// Entering the GVC30 map at any second gives the picture of a fresh start
// at the next second: around a Greenwich hour (a rebuild in whole zones, the
// hour's labels and date bars in half-hour zones) and around a five-minute
// turn, in whole and half-hour zones. Every run is shot at the same instant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "support/run_program.h"

namespace {

// The local clock text of Greenwich time 12:MM:SS on 21 June 2026 plus
// offsetSeconds, in a zone that many hours west of Greenwich.
std::string LocalClock(float zoneHours, int greenwichMinute, int offsetSeconds) {
    const int greenwichSeconds = 12 * 3600 + greenwichMinute * 60 + offsetSeconds;
    int local = greenwichSeconds - static_cast<int>(std::lround(zoneHours * 3600));
    int day = 21;
    if (local < 0) {
        local += 86400;
        day = 20;
    }
    char text[32];
    std::snprintf(text, sizeof text, "2026-06-%02dT%02d:%02d:%02d", day, local / 3600, local / 60 % 60, local % 60);
    return text;
}

// The screen at Greenwich 12:MM:04 of a run that entered the map offsetSeconds after 12:MM:00.
std::vector<uint8_t> ShotAtFourSeconds(float zoneHours, int greenwichMinute, int offsetSeconds) {
    TempDir dir;
    char settings[64];
    std::snprintf(settings, sizeof settings, "%g,40.7,74,40,42,74,0,0,0\n", zoneHours);
    dir.WriteWorkFile("GVC30.DAT", settings);
    dir.WriteWorkFile("HLITEC30.DAT", "1\n51.5,-0.1,\"London\"\n");
    ScriptedRun run;
    run.program = GV_GVC30_PATH;
    run.clock = LocalClock(zoneHours, greenwichMinute, offsetSeconds);
    run.script = "wait " + std::to_string(4 - offsetSeconds) + "\nshot map.png\n";
    const RunResult result = RunScript(dir, run);
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    if (result.exitStatus != 0) return {};
    return ReadIndexedPng(dir.Root() / "map.png").indices;
}

TEST(Gvc30MapEntry, EveryEntrySecondShowsWhatAFreshStartAtTheNextSecondShows) {
    for (const float zone : {0.0f, 5.0f, 18.5f, 23.5f}) {
        for (const int minute : {0, 10}) {  // the Greenwich hour, a five-minute turn
            // Entries at second 59 before the mark and at seconds 0, 1 and 2 of it,
            // each against a fresh start one second later.
            std::vector<uint8_t> later = ShotAtFourSeconds(zone, minute, 3);
            for (const int offset : {2, 1, 0, -1}) {
                SCOPED_TRACE("zone " + std::to_string(zone) + ", entered at " + LocalClock(zone, minute, offset));
                const std::vector<uint8_t> entered = ShotAtFourSeconds(zone, minute, offset);
                ASSERT_FALSE(entered.empty());
                size_t differing = 0;
                for (size_t i = 0; i < entered.size() && i < later.size(); ++i) differing += entered[i] != later[i];
                EXPECT_EQ(differing, 0u);
                later = entered;
            }
        }
    }
}

}  // namespace
