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

// The reading goes in through the clock, which keeps its offset between calls, so one clock can
// serve several readings in a test. Seconds have no place in the result.
Shown ShownAt(const ClockReading& reading, ChosenClock& clock) {
    ReadChosenClock(reading, clock);
    return {clock.year, clock.month, clock.day, clock.hour, clock.minute};
}

TEST(ChosenClock, FollowsThePcClockMinuteByMinuteWithoutOffset) {
    ChosenClock clock;
    // At 59 seconds the minute must still be 37; rounding to the nearest minute would give 38.
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 10, 37, 59), clock), (Shown{2024, 6, 15, 10, 37}));
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 10, 38, 0), clock), (Shown{2024, 6, 15, 10, 38}));
    // Every minute of a day reads back as itself, also in a late leap year.
    for (int16_t minuteOfDay = 0; minuteOfDay < 1440; ++minuteOfDay) {
        // For example, minute 1439 splits into 23:59.
        const int16_t hour = minuteOfDay / 60, minute = minuteOfDay % 60;
        ASSERT_EQ(ShownAt(At(2024, 2, 29, hour, minute, 0), clock), (Shown{2024, 2, 29, hour, minute}))
            << hour << ":" << minute;
    }
    EXPECT_EQ(clock.chosenJulianDate, clock.systemJulianDate);
}

TEST(ChosenClock, AnOffsetSetTo2359On31DecemberRollsIntoTheNextYear) {
    ChosenClock clock;
    const ClockReading now = At(2024, 6, 15, 12, 0, 30);
    // The day carries the time as a fraction: day 31 plus 23 hours and 59 minutes. From 12:00 on
    // 15 June that is 199 days, 11 hours and 59 minutes ahead.
    SetClockOffset(now, clock, 31 + 23 / 24.0 + 59 / 1440.0, 12, 2024);
    EXPECT_EQ(ShownAt(now, clock), (Shown{2024, 12, 31, 23, 59}));
    // Seconds count on neither side: the chosen minute turns with the PC's.
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 12, 0, 59), clock), (Shown{2024, 12, 31, 23, 59}));
    EXPECT_EQ(ShownAt(At(2024, 6, 15, 12, 1, 0), clock), (Shown{2025, 1, 1, 0, 0}));
}

TEST(ChosenClock, TheOffsetIsTheEnteredInstantMinusThePcClock) {
    ChosenClock clock;
    // Noon on the 2nd minus noon on the 1st is exactly 1; counting the 45 seconds would make it
    // slightly less.
    SetClockOffset(At(2000, 1, 1, 12, 0, 45), clock, 2 + 12 / 24.0, 1, 2000);
    EXPECT_DOUBLE_EQ(clock.clockOffsetDays, 1.0);
    // The second call replaces the offset of 1 instead of adding to it, and 1999 has 365 days.
    SetClockOffset(At(2000, 1, 1, 0, 0, 0), clock, 1, 1, 1999);
    EXPECT_DOUBLE_EQ(clock.clockOffsetDays, -365.0);
}

TEST(ChosenClock, AReadingJustAfterMidnightGivesTheNewDay) {
    const std::optional<double> start = ParseClockStart("2024-12-31T23:59:59");
    // Stops the test here on a failed parse, before the optional is dereferenced.
    ASSERT_TRUE(start);
    PcClock pc(PcClock::Source::Virtual, *start);
    // 23:59:59 plus 1.25 seconds is a quarter second past midnight, so date and time must both
    // have turned.
    pc.Advance(1.25);
    ChosenClock clock;
    EXPECT_EQ(ShownAt(pc.Read(), clock), (Shown{2025, 1, 1, 0, 0}));
}

}  // namespace
