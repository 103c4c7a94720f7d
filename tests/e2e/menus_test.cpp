// The menus as a user sees them, run headless from start-up: the main menu in
// place of the map, the present-settings box and its columns, the change
// menu, and SPACE following the PC clock again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "astro/calendar.h"
#include "support/run_program.h"

namespace {

using ::testing::HasSubstr;

// The items run zone, latitude, longitude, the same position as degrees and minutes (41,30 is
// 41.5; 81,42 is 81.7), daylight saving, then the clock offset in days. West longitudes are
// positive. The VGA program saves 14 items, so tests that read the file back count 14.
const char* const Cleveland = "5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1\n";

// The rows stay empty when the run fails, so a test has to assert the exit status before it
// indexes them.
struct Screen {
    RunResult run;
    std::vector<std::string> rows;
};

// Runs the VGA edition (or CGA) with the settings given, leaves the map for
// the main menu (ESC), types the keys and dumps the text screen.
Screen RunAndDump(TempDir& dir, const std::string& keys, const std::string& settings = Cleveland,
                  const std::string& clock = "2024-06-15T12:00:00", bool cga = false) {
    // The files must be in place before the run starts, and each edition reads its own names. The
    // settings overwrite what an earlier run in the same directory saved.
    dir.WriteWorkFile(cga ? "GVC30.DAT" : "GVV30.DAT", settings);
    // The first line counts the highlighted locations that follow, so 0 is a complete list with no
    // entries.
    dir.WriteWorkFile(cga ? "HLITEC30.DAT" : "HLITEV30.DAT", "0\n");
    ScriptedRun scripted;
    // Only the CGA case names a program; the VGA case relies on the default of ScriptedRun.
    if (cga)
        scripted.program = GV_GVC30_PATH;
    // The scripted clock starts here and the script's waits move it on: a start at 12:00:00 and
    // "wait 120" give 12:02.
    scripted.clock = clock;
    // The leading ESC is needed because the program starts on the map. The dump comes last, so it
    // shows the screen after all the keys. The keys are pasted in as they are, so each command
    // must bring its own line end.
    scripted.script = "key ESC\n" + keys + "text screen.txt\n";
    Screen screen;
    screen.run = RunScript(dir, scripted);
    // Reading the dump only after a clean exit lets the caller report the program's own errors
    // rather than trouble with an absent file.
    if (screen.run.exitStatus == 0)
        screen.rows = ReadTextDump(dir.Root() / "screen.txt");
    return screen;
}

// Compares the whole 80 by 25 screen, blank rows included, so stray text anywhere fails it.
// Columns in Row count from 1 while substr counts from 0: column 48 here is index 47 in the tests
// below.
TEST(MainMenu, ShowsThePresentSettingsAndTheChoices) {
    TempDir dir;
    const Screen s = RunAndDump(dir, "");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    // The loop below indexes 25 rows, so a dump of another size has to stop the test here.
    ASSERT_EQ(s.rows.size(), 25u);
    const std::vector<std::string> expected = {
        Row({{33, "M A I N   M E N U"}}),
        Row({}),
        Row({{15, "* * * * * * * * * PRESENT  SETTINGS * * * * * * * * *"}}),
        Row({{15, "*"}, {67, "*"}}),
        Row({{15, "*"}, {20, "DATE:"}, {48, " 6/15/2024"}, {67, "*"}}),
        Row({{15, "*"}, {20, "TIME:"}, {48, "12: 0"}, {67, "*"}}),
        Row({{15, "*"}, {20, "LATITUDE:"}, {47, " 41 deg  30 min"}, {67, "*"}}),
        Row({{15, "*"}, {20, "LONGITUDE:"}, {47, " 81 deg  42 min"}, {67, "*"}}),
        Row({{15, "*"}, {20, "TIME ZONE:"}, {47, " 5 "}, {67, "*"}}),
        Row({{15, "*"}, {20, "STD/DST:"}, {48, "STANDARD"}, {67, "*"}}),
        Row({{15, "* * * * * * * * * * * * * * * * * * * * * * * * * * *"}}),
        Row({}),
        Row({}),
        Row({}),
        Row({{25, "P to PROCEED WITH PRESENT SETTINGS"}}),
        Row({{25, "C to CHANGE SETTINGS"}}),
        Row({{25, "A for ALMANAC SCREEN"}}),
        Row({{25, "S for MONTH'S SOLUNAR DATA"}}),
        Row({{25, "Q to QUIT PROGRAM  (return to DOS)"}}),
        Row({{25, "H for HELP"}}),
        Row({}),
        Row({{27, "ENTER  P, C, A, S, Q, or H:"}}),
        Row({}),
        Row({}),
        Row({}),
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(s.rows[i], expected[i]) << "row " << i + 1;
}

// The size of the first picture tells the map from a text screen, and the dump after ESC shows the
// main menu. No settings are written, so both editions start from the shipped ones.
TEST(MainMenu, BothEditionsStartOnTheMapAndEscLeavesItForTheMainMenu) {
    struct Case {
        const char* program;
        int width, height;  // the map's graphics mode
    };
    for (const Case& c : {Case{GV_GVV30_PATH, 640, 480}, Case{GV_GVC30_PATH, 320, 200}}) {
        TempDir dir;
        ScriptedRun scripted;
        scripted.program = c.program;
        // The shot has to come before ESC, since it records the screen the program starts on.
        scripted.script = "shot start.png\nkey ESC\ntext menu.txt\n";
        const RunResult run = RunScript(dir, scripted);
        ASSERT_EQ(run.exitStatus, 0) << c.program << ": " << run.errors;
        const IndexedImage start = ReadIndexedPng(dir.Root() / "start.png");
        EXPECT_EQ(start.width, c.width) << c.program;
        EXPECT_EQ(start.height, c.height) << c.program;
        EXPECT_EQ(ReadTextDump(dir.Root() / "menu.txt")[0], Row({{33, "M A I N   M E N U"}})) << c.program;
    }
}

// Each number keeps a field of two, so 5 March at 08:09:40 reads " 3/ 5/2024" and " 8: 9", with
// the seconds left out. The 20 characters from index 47 end on column 67, which also pins the
// closing star to its place.
TEST(MainMenu, OneDigitMonthsMinutesAndHoursAreBlankPadded) {
    TempDir dir;
    const Screen s = RunAndDump(dir, "", Cleveland, "2024-03-05T08:09:40");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    EXPECT_EQ(s.rows[4].substr(47, 20), " 3/ 5/2024         *");
    EXPECT_EQ(s.rows[5].substr(47, 20), " 8: 9              *");
}

TEST(MainMenu, ANegativeYearWidensTheDateAndMovesTheClosingStar) {
    // An offset that puts the chosen date about 2,200 years back.
    const double offsetDays = -800000;
    // The first argument is the day with its time as a fraction: noon is 12/24, and half a minute
    // is 0.5/1440. The offset is added in days, just as the settings item holds it.
    const double chosen = JulianDateFromCalendar(15 + 12 / 24.0 + 0.5 / 1440, 6, 2024) + offsetDays;
    const CalendarTime t = CalendarTimeFromJulianDate(chosen);
    // The test means nothing unless the year really is negative, so this guards its premise.
    ASSERT_LT(t.year, 0);
    std::ostringstream settings;
    // The stream's default precision of six digits is just enough to write -800000 in full; a
    // seventh digit would turn the offset into exponent form.
    settings << "5,41.5,81.7,41,30,81,42,0," << offsetDays << ",8,1,0,1,1\n";
    TempDir dir;
    const Screen s = RunAndDump(dir, "", settings.str());
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    std::ostringstream date;
    // A width holds for one output only, so it is set again before each number. The fields of 2, 2
    // and 5 with two slashes make 11 characters instead of the usual 10, which pushes the closing
    // star from column 67 to 68.
    date.width(2);
    date << t.month << "/";
    date.width(2);
    date << t.day << "/";
    date.width(5);
    date << t.year;
    EXPECT_EQ(s.rows[4], Row({{15, "*"}, {20, "DATE:"}, {48, date.str()}, {68, "*"}}));
}

TEST(MainMenu, ATypedMinusZeroDegreesShowsItsSign) {
    // 0 degrees 30 minutes south and east: the decimal values carry the sign.
    TempDir dir;
    // The entered degrees are a plain 0 and cannot carry a sign, so the minus on the screen has to
    // come from -0.5 and -0.25. The 1 after the minutes turns on daylight saving, checked in the
    // last line.
    const Screen s = RunAndDump(dir, "", "0,-0.5,-0.25,0,30,0,15,1,0,8,1,0,1,1\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    EXPECT_EQ(s.rows[6].substr(46, 14), "-0 deg  30 min");
    EXPECT_EQ(s.rows[7].substr(46, 14), "-0 deg  15 min");
    EXPECT_EQ(s.rows[9].substr(47, 16), "DAYLIGHT SAVINGS");
}

TEST(MainMenu, CgaLeavesOneMoreRowBelowTheBox) {
    // Both runs dump to screen.txt, so each edition gets a directory of its own.
    TempDir vgaDir, cgaDir;
    const Screen vga = RunAndDump(vgaDir, "");
    // The CGA settings end with the clock offset, after nine items.
    const Screen cga = RunAndDump(cgaDir, "", "5,41.5,81.7,41,30,81,42,0,0\n", "2024-06-15T12:00:00", true);
    ASSERT_EQ(vga.run.exitStatus, 0) << vga.run.errors;
    ASSERT_EQ(cga.run.exitStatus, 0) << cga.run.errors;
    // The same box and title; the choices below it one row lower.
    EXPECT_EQ(std::vector<std::string>(cga.rows.begin(), cga.rows.begin() + 14),
              std::vector<std::string>(vga.rows.begin(), vga.rows.begin() + 14));
    EXPECT_EQ(cga.rows[14], std::string(80, ' '));
    // These eight rows are the six choices, a blank row and the prompt: rows 16 to 23 on the CGA
    // screen against 15 to 22 on the VGA one.
    EXPECT_EQ(std::vector<std::string>(cga.rows.begin() + 15, cga.rows.begin() + 23),
              std::vector<std::string>(vga.rows.begin() + 14, vga.rows.begin() + 22));
}

TEST(MainMenu, UnknownAndExtendedKeysChangeNothing) {
    TempDir dir;
    const Screen before = RunAndDump(dir, "");
    TempDir dir2;
    // SPACE is among the keys because it does have a meaning in the change menu; here it must do
    // nothing. Both runs start at the same scripted time, so the displayed clock cannot make the
    // screens differ.
    const Screen after = RunAndDump(dir2, "key X\nkey UP\nkey SPACE\nkey 7\n");
    ASSERT_EQ(after.run.exitStatus, 0) << after.run.errors;
    EXPECT_EQ(after.rows, before.rows);
}

TEST(ChangeMenu, CShowsTheChangeMenuAndPLeadsBackToTheMainMenu) {
    TempDir dir;
    const Screen change = RunAndDump(dir, "key c\n");
    ASSERT_EQ(change.run.exitStatus, 0) << change.run.errors;
    // Row numbers count from 1, and rows not listed are not compared. The box sits one row lower
    // than in the main menu: the date is in row 6, not 5.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, Row({{31, "C H A N G E    M E N U"}})},
        {3, Row({{15, "* * * * * * * * * * * * * * * * * * * * * * * * * * *"}})},
        {4, Row({{15, "*"}, {34, "PRESENT SETTINGS"}, {67, "*"}})},
        {5, Row({{15, "*"}, {67, "*"}})},
        {6, Row({{15, "*"}, {20, "DATE:"}, {48, " 6/15/2024"}, {67, "*"}})},
        {12, Row({{15, "* * * * * * * * * * * * * * * * * * * * * * * * * * *"}})},
        {14, Row({{15, "D to CHANGE DATE"}, {47, " Press SPACE BAR for "}})},
        {15, Row({{15, "T to CHANGE TIME"}, {47, " SYSTEM time & date. "}})},
        {16, Row({{15, "L to CHANGE LAT/LONG"}})},
        {19, Row({{15, "I for HIGHLIGHTED LOCATIONS MENU"}})},
        {22, Row({{15, "H for HELP"}})},
        {23, Row({{20, "ENTER  D, T, L, Z, S, I, P, Q, H, or SPACE"}})},
    };
    for (const auto& [row, text] : expected)
        EXPECT_EQ(change.rows[row - 1], text) << "row " << row;

    TempDir back;
    // P goes from the change menu to the map, and ESC then opens the main menu, so it takes both
    // keys to get back.
    const Screen main = RunAndDump(back, "key C\nkey P\nkey ESC\n");
    ASSERT_EQ(main.run.exitStatus, 0) << main.run.errors;
    EXPECT_EQ(main.rows[0], Row({{33, "M A I N   M E N U"}}));
}

TEST(ChangeMenu, TheInverseTextsStandBesideDAndT) {
    TempDir dir;
    dir.WriteWorkFile("GVV30.DAT", Cleveland);
    ScriptedRun scripted;
    // The dumped rows are compared as characters only, so the colours have to be read from a
    // picture.
    scripted.script = "key ESC\nkey C\nshot change.png\n";
    const RunResult run = RunScript(dir, scripted);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const IndexedImage shot = ReadIndexedPng(dir.Root() / "change.png");
    // The pixel positions below rest on this size: 640/80 gives cells 8 wide and 400/25 gives
    // cells 16 high. Column 47 of row 14 then has its middle at x = 46*8+4 = 372, y = 13*16+8 =
    // 216.
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 400);
    // Cell (row 14, column 47) is a blank in 0 on 11; text backgrounds have
    // eight colours, so 11 shows as 3.
    EXPECT_EQ(shot.At(46 * 8 + 4, 13 * 16 + 8), 3);
    // The D line beside it is 11 on 0: its blank cells are 0.
    EXPECT_EQ(shot.At(40 * 8 + 4, 13 * 16 + 8), 0);
}

TEST(ChangeMenu, SpaceFollowsThePcClockAgainAndSavesAZeroOffset) {
    TempDir dir;
    // With the offset of 2.5 days still in force the menu would show 18 June, 0: 0, so noon on 15
    // June proves that SPACE cleared it.
    const Screen s = RunAndDump(dir, "key C\nkey SPACE\n", "5,41.5,81.7,41,30,81,42,0,2.5,8,1,0,1,1\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    EXPECT_EQ(s.rows[0], Row({{31, "C H A N G E    M E N U"}}));
    EXPECT_EQ(s.rows[5].substr(47, 10), " 6/15/2024");
    EXPECT_EQ(s.rows[6].substr(47, 5), "12: 0");
    std::string settings = dir.ReadWorkFile("GVV30.DAT");
    std::vector<std::string> items;
    std::istringstream in(settings);
    // The last item keeps the line end, which does no harm because only items 0 and 8 are turned
    // into numbers.
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    ASSERT_EQ(items.size(), 14u) << settings;
    EXPECT_EQ(std::stod(items[8]), 0.0) << settings;
    // The zone must come through unchanged: SPACE resets the offset and leaves the place alone.
    EXPECT_EQ(std::stod(items[0]), 5.0) << settings;
}

TEST(ChangeMenu, TheOffsetShowsAsARunningChosenTime) {
    // Half a day ahead; the change menu reads the clock each time it is drawn.
    TempDir dir;
    // The first change menu is drawn before the wait, so P, ESC and C are needed to draw it
    // afresh. Noon plus 12 hours is 0:00 on 16 June, and 120 seconds later it is 0:02.
    const Screen s = RunAndDump(dir, "key C\nwait 120\nkey P\nkey ESC\nkey C\n", "5,41.5,81.7,41,30,81,42,0,0.5,8,1,0,1,1\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    EXPECT_EQ(s.rows[5].substr(47, 10), " 6/16/2024");
    EXPECT_EQ(s.rows[6].substr(47, 5), " 0: 2");
}

TEST(ChangeMenu, ANewPositionIsSavedAndATypedMinusZeroSurvivesARestart) {
    TempDir dir;
    // N declines the gazetteer, the two lines give latitude and longitude, and the last C accepts
    // them.
    const Screen changed = RunAndDump(dir, "key C\nkey L\nkey N\nline -0,30\nline -0,15\nkey C\n");
    ASSERT_EQ(changed.run.exitStatus, 0) << changed.run.errors;
    EXPECT_EQ(changed.rows[0], Row({{31, "C H A N G E    M E N U"}}));
    EXPECT_EQ(changed.rows[7].substr(46, 14), "-0 deg  30 min");

    // A second run reads the saved file: the same position, signs included.
    ScriptedRun again;
    again.script = "key ESC\ntext restart.txt\n";
    // The run is started directly in the same directory, because RunAndDump would write the
    // Cleveland settings over the saved position and the test would prove nothing.
    const RunResult run = RunScript(dir, again);
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const std::vector<std::string> rows = ReadTextDump(dir.Root() / "restart.txt");
    EXPECT_EQ(rows[6].substr(46, 14), "-0 deg  30 min");
    EXPECT_EQ(rows[7].substr(46, 14), "-0 deg  15 min");
}

// A typical change end to end: T and 21,45 in the change menu, which shows
// 21:45 at once and has saved the offset; the map, and after 75 seconds ESC:
// the main menu shows the chosen time running, a minute on.
TEST(ChangeMenu, ATimeChangeIsSavedAndRunsOnThroughTheMap) {
    TempDir dir;
    // The dump of the change menu must come before P, which leaves for the map. From 21:45 the 75
    // seconds lead to 21:46:15, shown as 21:46.
    const Screen s = RunAndDump(dir, "key C\nkey T\nline 21,45\ntext change.txt\nkey P\nwait 75\nkey ESC\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    const std::vector<std::string> change = ReadTextDump(dir.Root() / "change.txt");
    ASSERT_EQ(change.size(), 25u);
    EXPECT_EQ(change[0], Row({{31, "C H A N G E    M E N U"}}));
    EXPECT_EQ(change[5].substr(47, 10), " 6/15/2024");
    EXPECT_EQ(change[6].substr(47, 5), "21:45");
    EXPECT_EQ(s.rows[0], Row({{33, "M A I N   M E N U"}}));
    EXPECT_EQ(s.rows[4].substr(47, 10), " 6/15/2024");
    EXPECT_EQ(s.rows[5].substr(47, 5), "21:46");
    const std::string settings = dir.ReadWorkFile("GVV30.DAT");
    std::vector<std::string> items;
    std::istringstream in(settings);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    ASSERT_EQ(items.size(), 14u) << settings;
    // 21:45 is 21.75 hours, 9.75 hours ahead of the scripted noon, so the saved offset is 9.75/24
    // = 0.40625 days. The tolerance of 1e-6 days is under a tenth of a second.
    EXPECT_NEAR(std::stod(items[8]), (21.75 - 12.0) / 24, 1e-6) << settings;
}

}  // namespace
