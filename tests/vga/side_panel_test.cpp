// The side panel's texts: the 12-hour clock, the Greenwich row, the year,
// the Sun line's branches and the Moon line's NEW and FULL limits.
#include "vga/side_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "core/gmt_hours.h"
#include "core/program_state.h"
#include "vga/map_sky.h"
#include "vga_test_machine.h"

namespace {
// Draws the side panel into a text screen and compares columns of its rows with the expected
// strings. Each test takes a Panel, whose constructor fills in a plausible state and sky, changes
// the fields it is about, calls Draw and reads the result back with Text. Changes must come before
// Draw, because the Greenwich time is computed and the texts are written there. A new Panel per
// case keeps one case's text from showing up in the next.
struct Panel {
    VgaTestMachine vm;
    ProgramState state;
    MapSky sky;
    Panel() {
        state.vgaMap.labelColour = 12;
        state.vgaMap.mapOptions.mapNumber = 1;
        state.observer.latitude.decimal = 40;
        sky.earlierDate = {15, 6, 2024};
        sky.laterDate = {16, 6, 2024};
        sky.riseHour = 5;
        sky.riseMinute = 26;
        sky.setHour12 = 8;
        sky.setMinute = 31;
        sky.daylightPercent = 62.5f;
        sky.moonAgeDays = 9.1f;
        sky.moonPhasePercent = 64;
        sky.moonPhaseWord = "WAXING";
    }
    // Columns first..last (1-based) of a text row.
    std::string Text(int row, int first, int last) {
        // Turns 1-based inclusive columns into an offset and a length: 30 to 47 becomes offset 29,
        // length 18.
        return vm.machine().Text().RowText(row).substr(first - 1, last - first + 1);
    }
    // The default second is what the expected clock texts end in, \":07\". The hour and minute
    // come from state.clock, not from now, which has only its second set here.
    void Draw(int second = 7) {
        ClockReading now;
        now.second = static_cast<int16_t>(second);
        // Has to run before the drawing calls, which receive the clock it fills in.
        ComputeGmtHours(now, state.observer, state.clock);
        DrawSidePanel(vm.machine(), state, sky);
        UpdatePanelClock(vm.machine(), state.clock, state.observer, now);
    }
};
}  // namespace

TEST(SidePanel, LocalClockUsesTwelveHoursWithLeadingZeros) {
    struct Case {
        int16_t hour, minute;
        const char* clock;
        const char* half;
    };
    // The edges of the 12-hour clock: hour 0 shows as 12 (AM), hour 12 stays 12 but is (PM), and
    // 13 becomes 01.
    const Case cases[] = {
        {0, 5, "12:05:07", "  (AM)"},
        {12, 0, "12:00:07", "  (PM)"},
        {13, 45, "01:45:07", "  (PM)"},
        {9, 30, "09:30:07", "  (AM)"},
        {23, 59, "11:59:07", "  (PM)"},
    };
    for (const auto& c : cases) {
        Panel p;
        p.state.clock.hour = c.hour;
        p.state.clock.minute = c.minute;
        p.Draw();
        EXPECT_EQ(p.Text(21, 1, 8), c.clock) << c.hour << ':' << c.minute;
        EXPECT_EQ(p.Text(22, 1, 6), c.half) << c.hour << ':' << c.minute;
    }
}

TEST(SidePanel, GreenwichRowShowsGreenwichHoursAndMinutes) {
    struct Case {
        float zone, dst;
        int16_t hour, minute;
        const char* gmt;
    };
    // Greenwich time is local time plus zone minus daylight time, brought below 24 hours. With
    // zone 5 and daylight time, 0:10 gives 4:10; with zone 23.5, 20:10 gives 43:40, shown as
    // 19:40.
    const Case cases[] = {
        {5, 0, 7, 30, "12:30:07"},
        {5, 1, 0, 10, "04:10:07"},
        {23.5f, 0, 20, 10, "19:40:07"},  // a fractional zone: Greenwich minutes, not local ones
        {18.5f, 0, 0, 45, "19:15:07"},
    };
    for (const auto& c : cases) {
        Panel p;
        p.state.observer.zone = c.zone;
        p.state.observer.dstFlag = c.dst;
        p.state.clock.hour = c.hour;
        p.state.clock.minute = c.minute;
        p.Draw();
        EXPECT_EQ(p.Text(24, 1, 8), c.gmt) << c.zone << ' ' << c.hour << ':' << c.minute;
    }
}

TEST(SidePanel, DatesAndYearIncludingNegativeYears) {
    Panel p;
    p.Draw();
    EXPECT_EQ(p.Text(1, 1, 6), "JUN 15");
    EXPECT_EQ(p.Text(2, 1, 6), "JUN 16");
    EXPECT_EQ(p.Text(3, 1, 5), "2024 ");
    Panel n;
    // The two dates lie in different months, so each row must take the month of its own date. The
    // year field is five columns wide, sign included.
    n.sky.earlierDate = {31, 5, -44};
    n.sky.laterDate = {1, 6, -44};
    n.Draw();
    EXPECT_EQ(n.Text(1, 1, 6), "May 31");
    EXPECT_EQ(n.Text(3, 1, 5), "  -44");
}

TEST(SidePanel, SunLineShowsTimesOrThePolarCondition) {
    Panel p;
    // Single-digit minutes show that minutes are padded with a nought, while hours are padded with
    // a blank.
    p.sky.riseMinute = 6;
    p.sky.setMinute = 4;
    p.Draw();
    EXPECT_EQ(p.Text(30, 29, 48), " 5:06  8:04   62.50%");
    struct Case {
        float latitude, declination;
        const char* line;
    };
    // Latitude and declination of the same sign mean the Sun stays up, 100%; opposite signs mean
    // it stays down, 0%. The zero case belongs to neither branch.
    const Case polar[] = {
        {70, 23, "---   ---     100%"},
        {-75, -20, "---   ---     100%"},
        {70, -23, "---   ---      0%"},
        {0, -23, "                  "},  // either exactly 0: nothing
    };
    for (const auto& c : polar) {
        Panel q;
        q.sky.noRiseOrSet = true;
        q.state.observer.latitude.decimal = c.latitude;
        q.sky.sunDeclinationDeg = c.declination;
        q.Draw();
        // The expected text is padded to the 18 columns read, so the shorter 0% line also proves
        // that nothing is left behind it.
        EXPECT_EQ(q.Text(30, 30, 47), std::string(c.line).append(18 - std::string(c.line).size(), ' '))
            << c.latitude << ' ' << c.declination;
    }
}

TEST(SidePanel, MoonLineNamesNewAndFullAtTheirLimits) {
    struct Case {
        float percent;
        const char* line;
    };
    // Both limits belong to the named phase: 2.5 is NEW and 97.5 is FULL. Just inside them the
    // rounded percentage and the phase word return, 2.6 as 3% and 97.4 as 97%.
    const Case cases[] = {
        {2.5f, " 9.1 DAY     NEW"},
        {2.6f, " 9.1 DAY   3% WAXING"},
        {97.5f, " 9.1 DAY    FULL"},
        {97.4f, " 9.1 DAY  97% WAXING"},
    };
    for (const auto& c : cases) {
        Panel p;
        p.sky.moonPhasePercent = c.percent;
        p.Draw();
        const std::string line = c.line;
        // Reads exactly as many columns as the expected line has, from column 60 on; whatever
        // follows it is not compared.
        EXPECT_EQ(p.Text(30, 60, 59 + static_cast<int>(line.size())), line) << c.percent;
    }
}

TEST(SidePanel, PositionKeepsATypedMinusNought) {
    struct Case {
        float degrees;
        bool negativeZero;
        float minutes;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {{-0.0f, true, 30, "  -0 30"}, {0, false, 30, "  +0 30"}, {-33, false, 52, " -33 52"},
                          {151, false, 13, "+151 13"}};
    // clang-format on
    for (const Case& c : cases) {
        Panel p;
        // -0.0f compares equal to 0, so a sign test on the degrees cannot tell the first two cases
        // apart; the flag carries the minus. One angle serves both fields, so rows 14 and 16 must
        // show the same text.
        p.state.observer.latitude = p.state.observer.longitude = TypedAngleOf(c.degrees, c.minutes, c.negativeZero);
        p.Draw();
        EXPECT_EQ(p.Text(14, 1, 7), c.shown) << c.shown;
        EXPECT_EQ(p.Text(16, 1, 7), c.shown) << c.shown;
    }
}
