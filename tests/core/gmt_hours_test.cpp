// Greenwich time of day from the local clock, the zone and daylight saving.
#include "core/gmt_hours.h"

#include <gtest/gtest.h>

#include "core/program_state.h"

TEST(GmtHours, BringsTheSumIntoOneDay) {
    struct Case {
        float zone, dst;
        int16_t hour, minute, seconds;
        float gmt;
    };
    // clang-format off
    const Case cases[] = {
        {5, 0, 7, 30, 0, 12.5f},       // New York standard time
        {5, 1, 7, 30, 0, 11.5f},       // and daylight time
        {0, 0, 23, 54, 0, 23.9f},      // 23.9 stays (the first test is for values above 23)
        {1, 0, 23, 30, 0, 0.5f},       // 24.5 becomes 0.5
        {0, 1, 0, 15, 0, 23.25f},      // daylight time just after midnight: the day before
        {23.5f, 0, 20, 0, 0, 19.5f},   // a fractional zone
        {0, 0, 12, 0, 1800, 12.5f},    // seconds count as hours/3600
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_NEAR(GmtHoursOf(c.zone, c.dst, c.hour, c.minute, c.seconds), c.gmt, 1e-4f)
            << c.zone << ' ' << c.dst << ' ' << c.hour << ':' << c.minute;
}

TEST(GmtHours, TakesTheSecondsOfTheClockReading) {
    ProgramState state;
    state.observer.zone = 5;
    state.clock.hour = 7;
    state.clock.minute = 30;
    ClockReading now;
    now.second = 36;
    ComputeGmtHours(now, state.observer, state.clock);
    EXPECT_NEAR(state.clock.gmtHours, 12.51f, 1e-4f);
}
