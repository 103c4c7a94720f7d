/*
 * Runs the season calculation over calendar dates and over single events. The first test follows
 * the whole path: a 1990 date becomes a Julian date, ComputeSeason turns it into a Season for the
 * given latitude, and SeasonWordsOf turns that into text. The second asks for the instant of each
 * of the four events in several years and converts it back to a calendar date to check the month.
 */
#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/seasons.h"
#include "screens/season_words.h"

namespace {

struct SeasonCase {
    double day;
    float month;
    float latitude;
    const char* name;
    float days;
    const char* text;
};

TEST(Seasons, CountdownToTheNextEquinoxOrSolstice) {
    // The 25 December row counts across the new year: seven days before 1 January it gives 86.1,
    // not 78.9 + 7 = 85.9, because it aims at the next year's equinox. Latitude 0 takes the
    // northern names.
    const SeasonCase cases[] = {
        {1, 1, 40, "Winter", 78.9f, "days until beginning of Spring (vernal equinox)"},
        {1, 1, -33, "Summer", 78.9f, "days until beginning of Autumn (vernal equinox)"},
        {1, 1, 0, "Winter", 78.9f, "days until beginning of Spring (vernal equinox)"},
        {25, 12, 40, "Winter", 86.1f, "days until beginning of Spring (vernal equinox)"},
        {1, 5, 40, "Spring", 51.6f, "days until beginning of Summer (summer solstice)"},
        {1, 5, -40, "Autumn", 51.6f, "days until beginning of Winter (summer solstice)"},
        {1, 8, 40, "Summer", 53.3f, "days until beginning of Autumn (autumnal equinox)"},
        {1, 8, -40, "Winter", 53.3f, "days until beginning of Spring (autumnal equinox)"},
        {1, 11, 40, "Autumn", 51.1f, "days until beginning of Winter (winter solstice)"},
        {1, 11, -40, "Spring", 51.1f, "days until beginning of Summer (winter solstice)"},
    };
    for (const SeasonCase& c : cases) {
        const Season season = ComputeSeason(1990, c.latitude, JulianDateFromCalendar(c.day, c.month, 1990));
        const SeasonWords words = SeasonWordsOf(season);
        EXPECT_EQ(words.seasonName, c.name) << c.day << "/" << c.month << " " << c.latitude;
        EXPECT_NEAR(season.daysUntilNextSeason, c.days, 0.05) << c.day << "/" << c.month;
        EXPECT_EQ(words.nextSeasonText, c.text) << c.day << "/" << c.month;
    }
}

TEST(Seasons, EventSearchStaysWithinTenSolarCalls) {
    for (int16_t year : {0, 1582, 1990, 3000}) {
        for (int event = 0; event < 4; ++event) {
            // The cast relies on the enumerators running from 0 to 3 in calendar order, so event 2
            // must land in month 3 + 3 * 2 = 9.
            const SeasonEventInstant instant = SeasonEventJulianDate(static_cast<SeasonEvent>(event), year);
            EXPECT_GE(instant.solarCallCount, 1);
            EXPECT_LE(instant.solarCallCount, 10);
            // The instant lies in the right month of the year.
            const CalendarDate date = CalendarFromJulianDate(instant.julianDate);
            EXPECT_EQ(date.year, year);
            EXPECT_EQ(date.month, 3 + 3 * event) << year << " " << event;
        }
    }
}

}  // namespace
