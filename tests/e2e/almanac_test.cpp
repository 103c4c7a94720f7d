// The almanac page as a user sees it, run headless from start-up: main menu
// A, the page, any key back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// When the run fails, both row lists stay empty and run carries the error text, so a test must
// check run.exitStatus before it indexes the rows.
struct Almanac {
    RunResult run;
    std::vector<std::string> page;   // the almanac's rows
    std::vector<std::string> after;  // the screen after a key
};

// settings: one VGA settings line (zone, latitude, longitude, degrees and
// minutes, daylight flag, clock offset, map options).
Almanac RunAlmanac(const std::string& settings, const std::string& clock) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", settings + "\n");
    dir.WriteWorkFile("HLITEV30.DAT", "0\n");
    ScriptedRun scripted;
    scripted.clock = clock;
    // ESC leaves the map (when start-up shows it) for the main menu.
    scripted.script = "key ESC\nkey A\ntext page.txt\nkey X\ntext after.txt\n";
    Almanac almanac;
    almanac.run = RunScript(dir, scripted);
    // The dumps are read only after a clean exit, since a run that failed part way may not have
    // written them.
    if (almanac.run.exitStatus == 0) {
        almanac.page = ReadTextDump(dir.Root() / "page.txt");
        almanac.after = ReadTextDump(dir.Root() / "after.txt");
    }
    return almanac;
}

// Rows given by number; every other row of the page must be empty.
void ExpectRows(const std::vector<std::string>& page, const std::vector<std::pair<int, std::string>>& rows) {
    // The size is asserted before any row is indexed. A failure here returns from this helper
    // only, not from the test that called it.
    ASSERT_EQ(page.size(), 43u);
    std::vector<std::string> expected(43, std::string(80, ' '));
    // Row numbers count from 1, so row 4 is stored at index 3. They must lie between 1 and 43, as
    // nothing checks them before the write. The tests below that index page directly count from 0
    // instead.
    for (const auto& [row, text] : rows) expected[row - 1] = text;
    for (size_t i = 0; i < 43; ++i) EXPECT_EQ(page[i], expected[i]) << "row " << i + 1;
}

const std::string title = Row({{28, "- - -   A L M A N A C  - - -"}});
const std::string prompt = Row({{18, "- - - PRESS ANY KEY TO RETURN TO MAIN MENU - - -"}});

// Cleveland, 07:30 on 1 January 1990 (12:30 universal time).
TEST(Almanac, OrdinaryNorthernDay) {
    // The figures on this page agree with one another. The clock is five hours behind Greenwich,
    // so the Julian date is 2447892.5 + 12.5 / 24 = 2447893.02. Sunset is shown on a 12-hour
    // clock, and from 07:54 to 17:08 is the 9 hours 14 minutes of daylight. A sunset 50 seconds
    // later less a sunrise 7 seconds later gives the 43 seconds gained, and the Moon's 5.0 and
    // 24.5 days add up to its cycle.
    const Almanac a = RunAlmanac("5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1", "1990-01-01T07:30:00");
    ASSERT_EQ(a.run.exitStatus, 0) << a.run.errors;
    ExpectRows(a.page, {
                           {2, title},
                           {4, Row({{21, "Monday, January  1, the   1st day of  1990"}})},
                           {8, Row({{9, "JULIAN DATE:"}, {45, " 2447893.02"}})},
                           {11, Row({{14, "SEASON:"}, {48, "Winter"}})},
                           {12, Row({{26, "78.4 days until beginning of Spring (vernal equinox)"}})},
                           {15, Row({{13, "SUNRISE:"}, {31, "07:54      7 seconds later than yesterday"}})},
                           {16, Row({{14, "SUNSET:"}, {31, "05:08     50 seconds later than yesterday"}})},
                           {19, Row({{3, "DAYLIGHT INTERVAL:"}, {42, " 9 hours 14 minutes"}})},
                           {20, Row({{35, "  43 seconds more than yesterday"}})},
                           {23, Row({{2, "DECLINATION OF SUN:"}, {28, "-23.0 degrees  (sun south of equatorial plane)"}})},
                           {26, Row({{4, "EQUATION OF TIME:"}, {25, " 3 min 32 sec  (clock time later than sundial time)"}})},
                           {29, Row({{5, "DISTANCE TO SUN:"}, {31, "91,403,089 miles       98.3282% of mean"}})},
                           {32, Row({{4, "DISTANCE TO MOON:"}, {33, " 235,591 miles       98.6335% of mean"}})},
                           {35, Row({{9, "AGE OF MOON:"}, {35, " 5.0 days of its 29.53 day cycle"}})},
                           {36, Row({{36, "24.5 days until next new moon"}})},
                           {39, Row({{7, "PHASE OF MOON:"}, {45, " 20.5% waxing"}})},
                           {42, prompt},
                       });
    // Indexing the first row of an empty dump would be undefined, so this has to be fatal.
    ASSERT_FALSE(a.after.empty());
    EXPECT_EQ(a.after[0], Row({{33, "M A I N   M E N U"}}));
}

// Sydney in June: the southern season texts.
TEST(Almanac, SouthernObserver) {
    // Zones count hours west of Greenwich modulo 24, so Sydney, ten hours east, is zone 14. Noon
    // there is 02:00 universal time, about 0.6 days before the solstice. The season names follow
    // the southern observer while the solstice keeps its northern name, hence Winter beside summer
    // solstice. Sunrise moves 15 seconds later and sunset only 12, which shortens the day by 3
    // seconds.
    const Almanac a = RunAlmanac("14,-33.86667,-151.21667,-33,52,-151,13,0,0,8,1,0,1,1", "1990-06-21T12:00:00");
    ASSERT_EQ(a.run.exitStatus, 0) << a.run.errors;
    ASSERT_EQ(a.page.size(), 43u);
    EXPECT_EQ(a.page[3], Row({{21, "Thursday, June 21, the 172nd day of  1990"}}));
    EXPECT_EQ(a.page[10], Row({{14, "SEASON:"}, {48, "Autumn"}}));
    EXPECT_EQ(a.page[11], Row({{26, " 0.6 days until beginning of Winter (summer solstice)"}}));
    EXPECT_EQ(a.page[14], Row({{13, "SUNRISE:"}, {31, "07:00     15 seconds later than yesterday"}}));
    EXPECT_EQ(a.page[15], Row({{14, "SUNSET:"}, {31, "04:54     12 seconds later than yesterday"}}));
    EXPECT_EQ(a.page[18], Row({{3, "DAYLIGHT INTERVAL:"}, {42, " 9 hours 54 minutes"}}));
    EXPECT_EQ(a.page[19], Row({{35, "   3 seconds less than yesterday"}}));
    EXPECT_EQ(a.page[22], Row({{2, "DECLINATION OF SUN:"}, {28, "+23.4 degrees  (sun north of equatorial plane)"}}));
    EXPECT_EQ(a.page[41], prompt);
}

// 75 north at both solstices: no sunrise, and the page moves up four rows.
TEST(Almanac, PolarDayAndNight) {
    struct Case {
        const char* clock;
        std::string daylightRow, declinationRow, equationRow;
    };
    // The two daylight texts start in different columns, 40 and 43, because both end in column 58.
    // The equation of time also changes sign between the dates, so the two cases cover both of its
    // wordings.
    const Case cases[] = {
        {"1990-06-21T12:00:00", Row({{3, "DAYLIGHT INTERVAL:"}, {40, "Continuous daylight"}}),
         Row({{2, "DECLINATION OF SUN:"}, {28, "+23.4 degrees  (sun north of equatorial plane)"}}),
         Row({{4, "EQUATION OF TIME:"}, {25, " 1 min 41 sec  (clock time later than sundial time)"}})},
        {"1990-12-21T12:00:00", Row({{3, "DAYLIGHT INTERVAL:"}, {43, "Continuous night"}}),
         Row({{2, "DECLINATION OF SUN:"}, {28, "-23.4 degrees  (sun south of equatorial plane)"}}),
         Row({{4, "EQUATION OF TIME:"}, {25, " 1 min 58 sec  (clock time earlier than sundial time)"}})},
    };
    for (const Case& c : cases) {
        const Almanac a = RunAlmanac("0,75,0,75,0,0,0,0,0,8,1,0,1,1", c.clock);
        ASSERT_EQ(a.run.exitStatus, 0) << a.run.errors;
        ASSERT_EQ(a.page.size(), 43u);
        EXPECT_EQ(a.page[14], Row({{6, "SUNRISE/SUNSET:"}, {32, "None at chosen Latitude (+75.0 deg)"}})) << c.clock;
        EXPECT_EQ(a.page[15], std::string(80, ' ')) << c.clock;
        // The daylight line moves up only two rows, from 19 to 17. The lines from the declination
        // on move up four: declination from 23 to 19, equation of time from 26 to 22, and the
        // prompt from 42 to 38.
        EXPECT_EQ(a.page[16], c.daylightRow) << c.clock;
        EXPECT_EQ(a.page[17], std::string(80, ' ')) << c.clock;
        EXPECT_EQ(a.page[18], c.declinationRow) << c.clock;
        EXPECT_EQ(a.page[21], c.equationRow) << c.clock;
        EXPECT_EQ(a.page[37], prompt) << c.clock;
    }
}

// Rome on 12 October 1492, a Julian-calendar date.
TEST(Almanac, DateBefore1582) {
    // Zone 23 is one hour east of Greenwich, so noon is 11:00 universal time and the Julian date
    // ends in .96. The year 1492 is a leap year, which makes 12 October day 274 + 12 = 286.
    const Almanac a = RunAlmanac("23,41.9,-12.5,41,54,-12,30,0,0,8,1,0,1,1", "1492-10-12T12:00:00");
    ASSERT_EQ(a.run.exitStatus, 0) << a.run.errors;
    ASSERT_EQ(a.page.size(), 43u);
    EXPECT_EQ(a.page[3], Row({{21, "Friday, October 12, the 286th day of  1492"}}));
    EXPECT_EQ(a.page[7], Row({{9, "JULIAN DATE:"}, {45, " 2266295.96"}}));
    // The Julian calendar runs nine days ahead of the seasons.
    EXPECT_EQ(a.page[10], Row({{14, "SEASON:"}, {48, "Autumn"}}));
    // Only the number is compared, the four characters from column 26. Counting 60.8 days from 12
    // October reaches 12 December, where the solstice falls in this calendar.
    EXPECT_EQ(a.page[11].substr(25, 4), "60.8");
    EXPECT_EQ(a.page[41], prompt);
}

// An offset of 800 days back from 1 March of year 1 lands in year -2.
TEST(Almanac, NegativeYear) {
    // The ninth setting is the offset. From 1 March, 59 days lead back to 1 January of year 1, 366
    // more cross the leap year 0 and 365 cross year -1. The 10 days left reach 22 December of year
    // -2, so the years are numbered with a year 0.
    const Almanac a = RunAlmanac("23,41.9,-12.5,41,54,-12,30,0,-800,8,1,0,1,1", "0001-03-01T12:00:00");
    ASSERT_EQ(a.run.exitStatus, 0) << a.run.errors;
    ASSERT_EQ(a.page.size(), 43u);
    EXPECT_EQ(a.page[3], Row({{21, "Sunday, December 22, the 356th day of    -2"}}));
    EXPECT_EQ(a.page[7], Row({{9, "JULIAN DATE:"}, {45, " 1720682.96"}}));
    EXPECT_EQ(a.page[11], Row({{26, " 0.9 days until beginning of Winter (winter solstice)"}}));
    EXPECT_EQ(a.page[22], Row({{2, "DECLINATION OF SUN:"}, {28, "-23.7 degrees  (sun south of equatorial plane)"}}));
}

// The equinox lines: September fills the 80 columns exactly, March ends in
// column 79; neither wraps.
TEST(Almanac, EquinoxDeclinationLines) {
    // Zone 0 without daylight time makes the clock equal to universal time, so both runs can be
    // set within half an hour of the equinox, when the declination rounds to 0.0.
    const std::string greenwich = "0,51.5,0,51,30,0,0,0,0,8,1,0,1,1";
    const Almanac september = RunAlmanac(greenwich, "1990-09-23T07:00:00");
    ASSERT_EQ(september.run.exitStatus, 0) << september.run.errors;
    ASSERT_EQ(september.page.size(), 43u);
    // September has one space before the parenthesis where March has two. AUTUMNAL is two letters
    // longer than VERNAL, so this line comes to exactly 80 characters and March to 79 plus a
    // blank.
    EXPECT_EQ(september.page[22], " DECLINATION OF SUN:  +0.0 degrees (sun on equatorial plane - AUTUMNAL EQUINOX!)");
    // Text that fills the last column could push the cursor on by an extra row. The two blank rows
    // here and the equation of time still on row 26 show that nothing below has shifted.
    EXPECT_EQ(september.page[23], std::string(80, ' '));
    EXPECT_EQ(september.page[24], std::string(80, ' '));
    EXPECT_EQ(september.page[25].substr(0, 20), "   EQUATION OF TIME:");
    EXPECT_EQ(september.page[41], prompt);

    const Almanac march = RunAlmanac(greenwich, "1990-03-20T21:00:00");
    ASSERT_EQ(march.run.exitStatus, 0) << march.run.errors;
    ASSERT_EQ(march.page.size(), 43u);
    EXPECT_EQ(march.page[22], " DECLINATION OF SUN:  +0.0 degrees  (sun on equatorial plane - VERNAL EQUINOX!) ");
    EXPECT_EQ(march.page[25].substr(0, 20), "   EQUATION OF TIME:");
}

}  // namespace
