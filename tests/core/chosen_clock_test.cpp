// The chosen clock: PC clock plus offset, read back in whole minutes.
#include "core/chosen_clock.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/devices/pc_clock.h"

namespace {

ClockReading At(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    ClockReading reading;
    reading.year = year;
    reading.month = month;
    reading.day = day;
    reading.hour = hour;
    reading.minute = minute;
    reading.second = second;
    return reading;
}

struct Shown {
    int year, month, day, hour, minute;
    bool operator==(const Shown&) const = default;
};

Shown ShownAt(const ClockReading& reading, ProgramState& state) {
    ReadChosenClock(reading, state);
    return {state.year, state.month, state.day, state.hour, state.minute};
}

TEST(ChosenClock, FollowsThePcClockMinuteByMinuteWithoutOffset) {
    ProgramState state;
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 10, 37, 59), state), (Shown{2024, 6, 15, 10, 37}));
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 10, 38, 0), state), (Shown{2024, 6, 15, 10, 38}));
    // Every minute of a day reads back as itself, also in a late leap year.
    for (int16_t minuteOfDay = 0; minuteOfDay < 1440; ++minuteOfDay) {
        const int16_t hour = minuteOfDay / 60, minute = minuteOfDay % 60;
        ASSERT_EQ(ShownAt(At(2024, 2, 29, hour, minute, 0), state), (Shown{2024, 2, 29, hour, minute}))
            << hour << ":" << minute;
    }
    EXPECT_EQ(state.chosenJulianDate, state.systemJulianDate);
}

TEST(ChosenClock, AnOffsetSetTo2359On31DecemberRollsIntoTheNextYear) {
    ProgramState state;
    const ClockReading now = At(2024, 6, 15, 12, 0, 30);
    SetClockOffset(now, state, 31 + 23 / 24.0 + 59 / 1440.0, 12, 2024);
    EXPECT_EQ(ShownAt(now, state), (Shown{2024, 12, 31, 23, 59}));
    // Seconds count on neither side: the chosen minute turns with the PC's.
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 12, 0, 59), state), (Shown{2024, 12, 31, 23, 59}));
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 12, 1, 0), state), (Shown{2025, 1, 1, 0, 0}));
}

TEST(ChosenClock, TheOffsetIsTheEnteredInstantMinusThePcClock) {
    ProgramState state;
    SetClockOffset(At(2000, 1, 1, 12, 0, 45), state, 2 + 12 / 24.0, 1, 2000);
    EXPECT_DOUBLE_EQ(state.clockOffsetDays, 1.0);
    SetClockOffset(At(2000, 1, 1, 0, 0, 0), state, 1, 1, 1999);
    EXPECT_DOUBLE_EQ(state.clockOffsetDays, -365.0);
}

TEST(ChosenClock, AReadingJustAfterMidnightGivesTheNewDay) {
    double start = 0;
    ASSERT_TRUE(ParseClockStart("2024-12-31T23:59:59", start));
    PcClock clock(PcClock::Source::Virtual, start);
    clock.Advance(1.25);
    ProgramState state;
    EXPECT_EQ(ShownAt(clock.Read(), state), (Shown{2025, 1, 1, 0, 0}));
}

}  // namespace
