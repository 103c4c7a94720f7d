/*
 * Checks the conversion between calendar dates and seconds, then the clock built on it. An instant
 * is a double counting seconds from midnight of 1 January of year 1, and ReadingAt turns it into
 * date, time and seconds since midnight. ParseClockStart gives such an instant from text, or
 * nothing, and a PcClock starts from it. A virtual clock then moves by Advance, a system clock
 * with real time.
 */
#include "platform/devices/pc_clock.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PcClock, CivilInstantsAndSecondsConvertBothWays) {
    EXPECT_EQ(SecondsFromCivil(1, 1, 1, 0, 0, 0), 0.0);
    EXPECT_EQ(SecondsFromCivil(1970, 1, 1, 0, 0, 0), 719162.0 * 86400);  // the Unix epoch's day number
    EXPECT_EQ(SecondsFromCivil(2000, 3, 1, 0, 0, 0) - SecondsFromCivil(2000, 2, 28, 0, 0, 0), 2 * 86400.0);
    // 1900 is divisible by 100 but not by 400, so it has no 29 February and 1 March follows at
    // once; 2000 has one, which makes two days.
    EXPECT_EQ(SecondsFromCivil(1900, 3, 1, 0, 0, 0) - SecondsFromCivil(1900, 2, 28, 0, 0, 0), 86400.0);
    // Every day of the clock's range reads back as itself, and the days follow one another.
    double previous = 12 * 3600.0 - 86400;  // noon of the day before 0001-01-01
    // Whole seconds of this size are exact in a double, so equality is a fair test. ASSERT stops
    // at the first bad day, rather than reporting a failure for many of the million that follow.
    for (int year = 1; year <= 3000; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const double noon = SecondsFromCivil(year, month, day, 12, 0, 0);
                ASSERT_EQ(noon - previous, 86400.0) << year << '-' << month << '-' << day;
                previous = noon;
                const ClockReading r = ReadingAt(noon);
                ASSERT_TRUE(r.year == year && r.month == month && r.day == day) << year << '-' << month << '-' << day;
            }
}

TEST(PcClock, AReadingGivesDateTimeAndSecondsOfOneInstant) {
    struct Case {
        double seconds;
        const char* date;
        const char* time;
        double sinceMidnight;
    };
    // The time text drops the fraction: 23:59:59.5 must stay on its day and not round up to
    // midnight. A day past the end of its month runs on into the next.
    const Case cases[] = {
        {SecondsFromCivil(2024, 2, 29, 21, 45, 7.25), "02-29-2024", "21:45:07", 78307.25},
        {SecondsFromCivil(1, 1, 1, 0, 0, 0), "01-01-0001", "00:00:00", 0},
        {SecondsFromCivil(3000, 12, 31, 23, 59, 59.5), "12-31-3000", "23:59:59", 86399.5},
        {SecondsFromCivil(1993, 2, 29, 8, 17, 0), "03-01-1993", "08:17:00", 29820},  // no 29 February in 1993
    };
    for (const Case& c : cases) {
        const ClockReading r = ReadingAt(c.seconds);
        EXPECT_EQ(r.dateText, c.date);
        EXPECT_EQ(r.timeText, c.time);
        EXPECT_DOUBLE_EQ(r.secondsSinceMidnight, c.sinceMidnight) << c.date;
    }
}

TEST(PcClock, VirtualClockMovesOnlyWhenAdvanced) {
    const std::optional<double> start = ParseClockStart("1999-12-31T23:59:59");
    ASSERT_TRUE(start);
    PcClock clock(PcClock::Source::Virtual, *start + 0.5);
    EXPECT_EQ(clock.Read().timeText, "23:59:59");
    EXPECT_DOUBLE_EQ(clock.SecondsToNextSecond(), 0.5);
    EXPECT_EQ(clock.Read().timeText, "23:59:59") << "no real time passes on a virtual clock";
    clock.Advance(0.5);
    const ClockReading r = clock.Read();
    EXPECT_EQ(r.dateText, "01-01-2000");
    EXPECT_EQ(r.timeText, "00:00:00");
    EXPECT_EQ(r.secondsSinceMidnight, 0.0);
    // On an exact second the wait is a full second, not 0.
    EXPECT_DOUBLE_EQ(clock.SecondsToNextSecond(), 1.0);
    // 2000 is a leap year, so 366 days lead to the next 1 January.
    clock.Advance(3600 * 24 * 366.0);
    EXPECT_EQ(clock.Read().dateText, "01-01-2001");
}

TEST(PcClock, SystemClockStartedAtAChosenInstantRunsFromThere) {
    const std::optional<double> start = ParseClockStart("0100-06-15T12:00:00");
    ASSERT_TRUE(start);
    const PcClock clock(PcClock::Source::System, *start);
    const ClockReading r = clock.Read();
    EXPECT_EQ(r.dateText, "06-15-0100");
    // The tolerance leaves room for real time passing between construction and reading.
    EXPECT_NEAR(r.secondsSinceMidnight, 43200, 5.0);
    // A negative start stands for the present date; 0 could not, being the first instant of year
    // 1.
    const PcClock now(PcClock::Source::System, -1);
    EXPECT_GE(now.Read().year, 2020);
}

// The text must match the pattern in full: a missing digit, a sign in place of one, a space for
// the T or a trailing Z is refused, as are dates the calendar lacks.
TEST(PcClock, ClockStartAcceptsOnlyARealInstantOfYears1To3000) {
    struct Case {
        const char* text;
        bool ok;
    };
    // clang-format off
    const Case cases[] = {
        {"2024-02-29T23:59:59", true},  {"0001-01-01T00:00:00", true}, {"3000-12-31T23:59:59", true},
        {"1900-02-29T00:00:00", false}, {"2023-02-29T00:00:00", false}, {"2024-02-30T00:00:00", false},
        {"2024-13-01T00:00:00", false}, {"2024-00-01T00:00:00", false}, {"2024-04-31T00:00:00", false},
        {"2024-01-01T24:00:00", false}, {"2024-01-01T12:60:00", false}, {"2024-01-01T12:00:60", false},
        {"0000-01-01T00:00:00", false}, {"3001-01-01T00:00:00", false}, {"2024-01-01T12:00:00Z", false},
        {"2024-01-01 12:00:00", false}, {"2024-1-01T12:00:00", false},  {"+024-01-01T12:00:00", false},
        {"", false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ParseClockStart(c.text).has_value(), c.ok) << c.text;
}
