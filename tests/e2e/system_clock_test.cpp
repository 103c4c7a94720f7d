// The time a run starts from is the system's UTC on the observer's zone, so
// the machine's own time zone changes nothing the programs show.
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace {

// The almanac of the shipped settings for the present, printed by a run
// whose process has this TZ. The directory holds no settings file, so it is
// a first start: a headless one, which must not take the system's zone.
std::string PresentAlmanacUnder(const TempDir& dir, const std::string& timeZone) {
    const RunResult run = RunProcess(
        "/usr/bin/env", {"TZ=" + timeZone, GV_GVV30_PATH, "--dir=" + dir.WorkDir().string(), "--print=almanac"},
        dir.Root());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    return run.output;
}

TEST(SystemClock, TheMachinesTimeZoneChangesNothingShown) {
    TempDir dir;
    // A change of the minute between the runs would differ too: the run
    // under Tokyo's zone lies between two under UTC, and must equal one.
    const std::string before = PresentAlmanacUnder(dir, "UTC");
    const std::string tokyo = PresentAlmanacUnder(dir, "Asia/Tokyo");
    const std::string after = PresentAlmanacUnder(dir, "UTC");
    ASSERT_NE(before.find("JULIAN DATE"), std::string::npos) << before;
    EXPECT_TRUE(tokyo == before || tokyo == after) << "UTC:\n"
                                                   << before << "\nAsia/Tokyo:\n"
                                                   << tokyo;
}

}  // namespace
