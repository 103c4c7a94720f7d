/*
 * Opens the almanac page on a headless machine at a chosen clock time, place and edition, then
 * reads back the characters and colours of its text screen. ShowAt sets the observer first, then
 * the zone clock, the ephemeris and the page, in that order. It hands back the machine together
 * with the state, so the picture can still be examined once the page has ended. Only the last test
 * looks at whether the page returned or was stopped by its script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "astro/instant_ephemeris.h"
#include "core/program_state.h"
#include "core/update_ephemeris.h"
#include "core/zone_clock.h"
#include "platform/machine.h"
#include "screens/screen_calls.h"
#include "support/headless_machine.h"

namespace {

struct Place {
    float latitude, longitude, zone, dstFlag;
};
const Place greenwich{51.5f, 0, 0, 0};

struct AlmanacRun {
    std::unique_ptr<HeadlessMachine> machine;
    ProgramState state;
    // Stays false when the script ends while the page is still waiting for a key.
    bool returned = false;  // the page returned after the script's keys
};

// The almanac as the main menu opens it, with the PC clock at clock; the
// script runs while the page waits for its key.
AlmanacRun ShowAt(const std::string& clock, Place place, const std::string& script = "",
                  Edition edition = Edition::Vga) {
    AlmanacRun run{std::make_unique<HeadlessMachine>(FileSystem(".", GV_DATA_DIR_FOR_TESTS), ClockSeconds(clock), script),
                   ProgramState(edition)};
    // Only the decimal value of each angle is set; the typed degrees and minutes keep what the
    // ProgramState constructor gives them.
    run.state.observer.latitude.decimal = place.latitude;
    run.state.observer.longitude.decimal = place.longitude;
    run.state.observer.zone = place.zone;
    run.state.observer.dstFlag = place.dstFlag;
    // A ScriptStop is the normal end of a run without a key, so it is swallowed. Any other
    // exception leaves ShowAt and fails the test.
    try {
        SetPcClockZone(*run.machine, run.state.observer);
        UpdateEphemeris(*run.machine, run.state);
        ShowAlmanac(*run.machine, run.state);
        run.returned = true;
    } catch (const ScriptStop&) {
    }
    return run;
}

// The last two digits choose the suffix: 11 to 13 take "th" and 21 to 23 do not, also past a
// hundred. April 11 is day 31 + 28 + 31 + 11 = 101, "101st", while April 22 is day 112, "112th".
TEST(AlmanacScreen, OrdinalSuffixes) {
    struct Case {
        const char* clock;
        const char* dateText;
    };
    const Case cases[] = {
        {"1990-01-01T12:00:00", "Monday, January  1, the   1st day of  1990"},
        {"1990-01-02T12:00:00", "Tuesday, January  2, the   2nd day of  1990"},
        {"1990-01-03T12:00:00", "Wednesday, January  3, the   3rd day of  1990"},
        {"1990-01-11T12:00:00", "Thursday, January 11, the  11th day of  1990"},
        {"1990-01-12T12:00:00", "Friday, January 12, the  12th day of  1990"},
        {"1990-01-13T12:00:00", "Saturday, January 13, the  13th day of  1990"},
        {"1990-01-21T12:00:00", "Sunday, January 21, the  21st day of  1990"},
        {"1990-01-22T12:00:00", "Monday, January 22, the  22nd day of  1990"},
        {"1990-01-23T12:00:00", "Tuesday, January 23, the  23rd day of  1990"},
        {"1990-04-11T12:00:00", "Wednesday, April 11, the 101st day of  1990"},
        {"1990-04-12T12:00:00", "Thursday, April 12, the 102nd day of  1990"},
        {"1990-04-21T12:00:00", "Saturday, April 21, the 111th day of  1990"},
        {"1990-04-22T12:00:00", "Sunday, April 22, the 112th day of  1990"},
        {"1990-04-23T12:00:00", "Monday, April 23, the 113th day of  1990"},
        {"1990-05-02T12:00:00", "Wednesday, May  2, the 122nd day of  1990"},
        {"2000-12-31T12:00:00", "Sunday, December 31, the 366th day of  2000"},
    };
    for (const Case& c : cases) {
        const AlmanacRun run = ShowAt(c.clock, greenwich);
        // Row text is indexed from 0, so offset 20 is screen column 21. Only as many characters as
        // the expected text has are compared.
        EXPECT_EQ(run.machine->Text().RowText(4).substr(20, std::string(c.dateText).size()), c.dateText) << c.clock;
    }
}

// East of Greenwich in daylight-saving time, 00:30 local is still the day
// before in universal time; the weekday belongs to the local date.
TEST(AlmanacScreen, WeekdayOfTheLocalDate) {
    // 00:30 less one hour for the zone and one for daylight time is 22:30 on July 2 in universal
    // time, yet the page must say Tuesday, July 3.
    const AlmanacRun run = ShowAt("1990-07-03T00:30:00", {41.9f, -12.5f, 23, 1});
    EXPECT_EQ(run.machine->Text().RowText(4).substr(20, 40), "Tuesday, July  3, the 184th day of  1990");
}

TEST(AlmanacScreen, Colours) {
    const AlmanacRun run = ShowAt("1990-01-01T07:30:00", {41.5f, 81.7f, 5, 0});
    const TextScreen& text = run.machine->Text();
    // The samples below go down to row 42, which a 25-row screen would not have.
    EXPECT_EQ(text.Rows(), 43);
    struct Case {
        int row, column, colour;
    };
    // clang-format off
    const Case cases[] = {{2, 28, 15}, {4, 21, 15}, {8, 9, 11},  {8, 47, 14},  {11, 14, 11}, {11, 48, 14},
                          {12, 27, 14}, {15, 13, 11}, {15, 31, 14}, {15, 50, 14}, {19, 3, 11}, {20, 40, 14},
                          {23, 2, 11},  {23, 30, 14}, {23, 45, 14}, {26, 4, 11}, {26, 40, 14}, {29, 5, 11},
                          {29, 35, 14}, {39, 7, 11},  {39, 50, 14}, {42, 18, 15}};
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(text.Cell(c.row, c.column).foreground, c.colour) << c.row << "," << c.column;
}

// At 75 degrees north the Sun does not set at the June solstice, so the page has no ordinary rise
// and set times to show. Its replacement text must keep the same label and value colours.
TEST(AlmanacScreen, PolarLabelsInLabelColour) {
    const AlmanacRun run = ShowAt("1990-06-21T12:00:00", {75, 0, 0, 0});
    const TextScreen& text = run.machine->Text();
    EXPECT_EQ(text.Cell(17, 3).foreground, 11);
    EXPECT_EQ(text.Cell(17, 40).foreground, 14);
    EXPECT_EQ(text.Cell(15, 32).foreground, 14);
}

// An equation of time whose seconds round to 60 carries into the minutes.
TEST(AlmanacScreen, EquationOfTimeSecondsCarry) {
    for (int16_t day = 1; day <= 28; ++day) {
        for (int16_t hour = 0; hour < 24; ++hour) {
            const SolarPosition sun = ComputeEphemeris({1990, 2, day, hour}, {51.5f, 0, 0, 0}).sun;
            const double size = std::fabs(sun.equationOfTimeMinutes);
            // Skips hours whose seconds round to 59 or less. A size of 13.995 minutes gives 0.995
            // * 60 + 0.5 = 60.2 and is kept; it must show as 14 min 0 sec.
            if ((size - std::floor(size)) * 60 + 0.5 < 60) continue;
            char clockText[32];
            // The page opens at ten past, but the expected value was computed for the whole hour.
            std::snprintf(clockText, sizeof clockText, "1990-02-%02dT%02d:10:00", day, static_cast<int>(hour));
            const AlmanacRun run = ShowAt(clockText, greenwich);
            // The direction can be fixed text because the equation of time keeps one sign
            // throughout February.
            const std::string expected =
                std::to_string(static_cast<int>(std::floor(size)) + 1) + " min  0 sec  (clock time later";
            EXPECT_EQ(run.machine->Text().RowText(26).substr(24, expected.size()), expected) << clockText;
            return;
        }
    }
    // Without this the test would pass having compared nothing.
    FAIL() << "no hour of February 1990 has seconds that round to 60";
}

// After the key the VGA edition keeps its 43 rows with row 2 blank, whereas the CGA edition must
// be back at 25.
TEST(AlmanacScreen, AnyKeyReturnsTheCgaEditionToTwentyFiveRows) {
    const AlmanacRun vga = ShowAt("1990-01-01T12:00:00", greenwich, "key X\n");
    ASSERT_TRUE(vga.returned);
    EXPECT_EQ(vga.machine->Text().Rows(), 43);
    EXPECT_EQ(vga.machine->Text().RowText(2), std::string(80, ' '));
    const AlmanacRun cga = ShowAt("1990-01-01T12:00:00", greenwich, "key X\n", Edition::Cga);
    ASSERT_TRUE(cga.returned);
    EXPECT_EQ(cga.machine->Text().Rows(), 25);
}

}  // namespace
