#include "astro/calendar.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    double day;
    float month, year;
    double julianDate;
};

TEST(Calendar, JulianDatesOfKnownDates) {
    // clang-format off
    const DateCase cases[] = {
        {1, 1, 1990, 2447892.5},     // reference midnight
        {4, 10, 1582, 2299159.5},    // last Julian-calendar day
        {15, 10, 1582, 2299160.5},   // first Gregorian day
        {10, 10, 1582, 2299165.5},   // skipped days read as Julian dates ...
        {20, 10, 1582, 2299165.5},   // ... so the 10th equals the 20th
        {1, 1, 0, 1721057.5},        // year 0
        {1, 3, 0, 1721117.5},        // year 0 is a Julian leap year
        {29, 2, 1900, 2415079.5},    // not a Gregorian leap year: 1 March
        {1, 3, 1900, 2415079.5},
        {0, 1, 1990, 2447891.5},     // day 0 is the last day of the month before
        {1.25, 1, 1990, 2447892.75}, // the fraction is the time of day
    };
    // clang-format on
    for (const DateCase& c : cases)
        EXPECT_DOUBLE_EQ(JulianDateFromCalendar(c.day, c.month, c.year), c.julianDate)
            << c.day << "/" << c.month << "/" << c.year;
}

struct InverseCase {
    double julianDate;
    int16_t day, month, year;
};

TEST(Calendar, CalendarDatesOfKnownJulianDates) {
    // clang-format off
    const InverseCase cases[] = {
        {2299160.5, 15, 10, 1582}, {2299159.5, 4, 10, 1582}, {2415079.5, 1, 3, 1900},
        {1721057.5, 1, 1, 0},      {2447892.5, 1, 1, 1990},  {1720692.5, 1, 1, -1},
    };
    // clang-format on
    for (const InverseCase& c : cases) {
        const CalendarDate date = CalendarFromJulianDate(c.julianDate);
        EXPECT_EQ(date.day, c.day) << c.julianDate;
        EXPECT_EQ(date.month, c.month) << c.julianDate;
        EXPECT_EQ(date.year, c.year) << c.julianDate;
    }
}

// Every day from year -1 to 3000 comes back as itself: the single-precision
// inverse read 29 February of late years as "31 February" of the next year.
TEST(Calendar, EveryDayRoundTripsFromYearMinusOneTo3000) {
    const double first = JulianDateFromCalendar(1, 1, -1);
    const double last = JulianDateFromCalendar(31, 12, 3000);
    CalendarDate previous = CalendarFromJulianDate(first - 1);
    for (double jd = first; jd <= last; jd += 1) {
        const CalendarDate date = CalendarFromJulianDate(jd);
        ASSERT_DOUBLE_EQ(JulianDateFromCalendar(date.day, date.month, date.year), jd)
            << date.day << "/" << date.month << "/" << date.year;
        const bool reform = date.day == 15 && previous.day == 4 && date.month == 10 && date.year == 1582;
        const bool nextDay = reform || (date.day == previous.day + 1 && date.month == previous.month);
        const bool nextMonth = date.day == 1 && (date.month == previous.month + 1 ||
                                                 (date.month == 1 && previous.month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << jd;
        previous = date;
    }
}

TEST(Calendar, TimeOfDayReadsBackWithTheHalfMinute) {
    struct TimeCase {
        double day;
        float month, year;
        CalendarTime expected;
    };
    const TimeCase cases[] = {
        {1 + 12.0 / 24 + 30.5 / 1440, 1, 1990, {30, 12, 1, 1, 1990}},
        {29 + 23.0 / 24 + 59.5 / 1440, 2, 2024, {59, 23, 29, 2, 2024}},
        {31 + 23.0 / 24 + 59.5 / 1440, 12, 3000, {59, 23, 31, 12, 3000}},
        {1 + 0.5 / 1440, 1, 3000, {0, 0, 1, 1, 3000}},
        {31 + 23.0 / 24 + 60.5 / 1440, 12, 1999, {0, 0, 1, 1, 2000}},
    };
    for (const TimeCase& c : cases) {
        const CalendarTime t = CalendarTimeFromJulianDate(JulianDateFromCalendar(c.day, c.month, c.year));
        EXPECT_EQ(t.minute, c.expected.minute) << c.day;
        EXPECT_EQ(t.hour, c.expected.hour) << c.day;
        EXPECT_EQ(t.day, c.expected.day) << c.day;
        EXPECT_EQ(t.month, c.expected.month) << c.day;
        EXPECT_EQ(t.year, c.expected.year) << c.day;
    }
}

TEST(Calendar, ZoneSideTakesTheDayNearerTheReferenceThenNearerTheLongitude) {
    struct ZoneCase {
        const char* place;
        float zone, dstFlag, longitude;
        std::optional<double> referenceHours;
        float offsetHours;  // ZoneOffsetDays of the side taken, in hours
    };
    // clang-format off
    const ZoneCase cases[] = {
        {"New York",                5,      0, 74.0f,    {},    5},
        {"Rome",                    23,     0, -12.5f,   {},    -1},
        {"Melbourne",               14,     0, -145.0f,  {},    -10},
        {"zone 12 east",            12,     0, -175.0f,  {},    -12},
        {"zone 12 west",            12,     0, 175.0f,   {},    12},
        {"a tie: longitude 0 west", 12,     0, 0,        {},    12},
        {"Norwich",                 0,      0, -1.3f,    {},    0},
        {"Greenwich",               0,      0, 0,        {},    0},
        {"zone 23.5",               23.5f,  0, -7.0f,    {},    -0.5f},
        {"Apia",                    11,     0, 171.75f,  {},    11},
        {"zone 11 at 171.75 E",     11,     0, -171.75f, {},    -13},
        {"zone 10 at 151.2 E",      10,     0, -151.2f,  {},    -14},
        {"Kiritimati",              10,     0, 157.4f,   {},    10},   // without a machine, Hawaii's day
        {"zone 10 at 10 E",         10,     0, -10.0f,   {},    10},   // nearer the longitude's time
        {"zone 5 at Tokyo",         5,      0, -139.7f,  {},    5},    // UTC+19 is no local time
        {"zone 14 at 60 W",         14,     0, 60.0f,    {},    -10},  // nor is UTC-14
        {"Apia, machine UTC+13",    11,     0, 171.75f,  13,    -13},
        {"Apia, machine UTC",       11,     0, 171.75f,  0,     11},
        {"Auckland, machine UTC",   12,     0, -174.77f, 0,     -12},  // a tie: the longitude decides
        {"Auckland, machine UTC-5", 12,     0, -174.77f, -5,    12},
        {"Auckland in summer",      12,     1, -174.77f, 13,    -12},
        {"Chatham in summer",       11.25f, 1, 176.55f,  13.75, -12.75f},
        {"Kiritimati, machine +14", 10,     0, 157.4f,   14,    -14},
        {"Tonga, machine UTC+13",   11,     0, 175.2f,   13,    -13},
        {"Rome, machine UTC-12",    23,     0, -12.5f,   -12,   -1},   // only one side is a local time
    };
    // clang-format on
    for (const ZoneCase& c : cases) {
        const ZoneSide side = ZoneSideOf(c.zone, c.dstFlag, c.longitude, c.referenceHours);
        EXPECT_FLOAT_EQ(ZoneOffsetDays(c.zone, side) * 24, c.offsetHours) << c.place;
    }
}

TEST(Calendar, UniversalTimeOfLocalTime) {
    const double local = JulianDateFromCalendar(1.5, 7, 1990);
    struct Case {
        float zone;
        ZoneSide side;
        float dstFlag, hoursLater;
    };
    const Case cases[] = {
        {23, ZoneSide::East, 1, -2},   // 12 east, zone 23, daylight-saving time: two hours earlier
        {5, ZoneSide::West, 0, 5},     // New York standard time: five hours later
        {11, ZoneSide::East, 0, -13},  // Apia
        {11, ZoneSide::West, 0, 11},   // the same zone a day later
    };
    for (const Case& c : cases) {
        const float offsetDays = ZoneOffsetDays(c.zone, c.side);
        const double universal = UniversalJulianDate(local, offsetDays, c.dstFlag);
        EXPECT_NEAR((universal - local) * 24, c.hoursLater, 1e-6) << c.zone;
        EXPECT_NEAR(LocalJulianDate(universal, offsetDays, c.dstFlag), local, 1e-9) << c.zone;
    }
}

TEST(Calendar, WeekdaysAndDaysOfYear) {
    EXPECT_EQ(WeekdayIndex(JulianDateFromCalendar(1.4, 1, 1990)), 1);   // Monday
    EXPECT_EQ(WeekdayIndex(JulianDateFromCalendar(1.01, 1, 1990)), 1);  // just after midnight
    EXPECT_EQ(WeekdayIndex(JulianDateFromCalendar(7.99, 1, 1990)), 7);  // Sunday night
    EXPECT_EQ(WeekdayIndex(JulianDateFromCalendar(15, 10, 1582)), 5);   // a Friday
    EXPECT_EQ(WeekdayIndex(JulianDateFromCalendar(1, 1, 0)), 4);        // Thursday (Julian calendar)

    struct YearDayCase {
        double day;
        float month, year;
        int16_t hour, minute, dayOfYear;
    };
    // clang-format off
    const YearDayCase cases[] = {
        {1, 1, 1990, 0, 0, 1},     {31, 12, 1990, 23, 59, 365}, {31, 12, 2000, 12, 0, 366},
        {1, 3, 1900, 6, 30, 60},   {31, 12, 1582, 0, 0, 355},   {31, 12, -1, 18, 0, 365},  {31, 12, -4, 18, 0, 366},
    };
    // clang-format on
    for (const YearDayCase& c : cases) {
        const double local = JulianDateFromCalendar(c.day + c.hour / 24.0 + (c.minute + 0.5) / 1440, c.month, c.year);
        EXPECT_EQ(DayOfYear(local, c.hour, c.minute, static_cast<int16_t>(c.year)), c.dayOfYear) << c.day;
    }
}

}  // namespace
