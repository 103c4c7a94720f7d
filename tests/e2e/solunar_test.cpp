// The solunar screen as a user sees it, run headless from start-up: main
// menu S, a month and year, the table, any key back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct Solunar {
    RunResult run;
    std::vector<std::string> table;  // the screen once the table is shown
    std::vector<std::string> after;  // the screen after a key
};

// settings: one settings line of the edition; entries: the lines typed at the
// month-and-year prompt.
Solunar RunSolunar(const std::string& settings, const std::string& entries, bool cga = false) {
    TempDir dir;
    dir.WriteWorkFile(cga ? "GVC30.DAT" : "GVV30.DAT", settings + "\n");
    dir.WriteWorkFile(cga ? "HLITEC30.DAT" : "HLITEV30.DAT", "0\n");
    ScriptedRun scripted;
    if (cga) scripted.program = GV_GVC30_PATH;
    scripted.clock = "1990-06-21T12:00:00";
    scripted.script = "key ESC\nkey S\n" + entries + "text table.txt\nkey X\ntext after.txt\n";
    Solunar solunar;
    solunar.run = RunScript(dir, scripted);
    if (solunar.run.exitStatus == 0) {
        solunar.table = ReadTextDump(dir.Root() / "table.txt");
        solunar.after = ReadTextDump(dir.Root() / "after.txt");
    }
    return solunar;
}

std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

const std::string header2 = Padded("                   (add one hour for daylight savings time)");
const std::string header4 = Padded("      Day  Sunrise  Sunset  Moon             Day  Sunrise  Sunset  Moon");
const std::string prompt = Padded("           * * * * *  PRESS ANY KEY TO RETURN TO MAIN MENU  * * * * *");
const std::string empty(80, ' ');

// New York in June, daylight-saving time: the table is in standard time,
// one hour before the almanac's 05:26 and 20:31 on the 21st.
TEST(SolunarTable, OrdinaryNorthernMonth) {
    const Solunar s = RunSolunar("5,40.7,74,40,42,74,0,1,0,8,1,0,1,1", "line 6,1990\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    EXPECT_EQ(s.table[0], Padded("      SOLUNAR DATA FOR:      Lat +40,42  Lon  +74, 0      June  1990"));
    EXPECT_EQ(s.table[1], header2);
    EXPECT_EQ(s.table[2], empty);
    EXPECT_EQ(s.table[3], header4);
    EXPECT_EQ(s.table[4], empty);
    EXPECT_EQ(s.table[5], Padded("        1    4:28   19:21   63.2%             16    4:25   19:29   44.9%"));
    EXPECT_EQ(s.table[10], Padded("        6    4:26   19:24   97.1%             21    4:26   19:31    1.9%"));
    EXPECT_EQ(s.table[19], Padded("       15    4:25   19:29   56.0%             30    4:29   19:32   57.4%"));
    EXPECT_EQ(s.table[20], empty);
    EXPECT_EQ(s.table[22], prompt);
    ASSERT_FALSE(s.after.empty());
    EXPECT_EQ(s.after[0], Padded("                                M A I N   M E N U"));
}

TEST(SolunarTable, SouthernObserver) {
    const Solunar s = RunSolunar("14,-33.86667,-151.21667,-33,52,-151,13,0,0,8,1,0,1,1", "line 6,1990\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    EXPECT_EQ(s.table[0], Padded("      SOLUNAR DATA FOR:      Lat -33,52  Lon -151,13      June  1990"));
    EXPECT_EQ(s.table[5], Padded("        1    6:52   16:55   57.6%             16    6:59   16:53   51.4%"));
    EXPECT_EQ(s.table[7], Padded("        3    6:53   16:54   75.8%             18    7:00   16:54   29.3%"));
}

TEST(SolunarTable, PolarMonthHasNoSunriseButTheMoon) {
    const Solunar s = RunSolunar("0,70,0,70,0,0,0,0,0,8,1,0,1,1", "line 6,1990\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    EXPECT_EQ(s.table[5], Padded("        1    none    none   61.6%             16    none    none   46.8%"));
    for (int row = 6; row <= 20; ++row) {
        EXPECT_EQ(s.table[row - 1].substr(9, 16), "    none    none") << row;
        EXPECT_EQ(s.table[row - 1].substr(48, 16), "    none    none") << row;
    }
}

// October 1582 lists 31 days; the skipped days 5 to 14 read as Julian dates
// and repeat the Sun and Moon of 15 to 24 October.
TEST(SolunarTable, October1582) {
    const Solunar s = RunSolunar("23,41.9,-12.5,41,54,-12,30,0,0,8,1,0,1,1", "line 10,1582\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    const auto cell = [&s](int day) {
        const int row = day <= 15 ? day : day - 15;
        return s.table[5 + row - 1].substr(day <= 15 ? 9 : 48, 30);
    };
    for (int day = 5; day <= 14; ++day) EXPECT_EQ(cell(day), cell(day + 10)) << day;
    EXPECT_NE(cell(4), cell(14));
    EXPECT_EQ(s.table[20], Padded(std::string(39, ' ') + "       31    6:42   17:07   19.9%"));
    EXPECT_EQ(s.table[21], empty);
}

// Years below 0 are refused; year 0 is taken.
TEST(SolunarTable, NegativeYearIsRefusedAndYearZeroTaken) {
    const Solunar s = RunSolunar("23,41.9,-12.5,41,54,-12,30,0,0,8,1,0,1,1",
                                 "line 1,-1\nexpect INVALID ENTRY - RETRY\nline 1,0\n");
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    EXPECT_EQ(s.table[0], Padded("      SOLUNAR DATA FOR:      Lat +41,54  Lon  -12,30      January     0"));
    EXPECT_EQ(s.table[20].substr(39, 9), "       31");
}

// The CGA edition prints a minute below 10 as a blank and one digit.
TEST(SolunarTable, CgaEditionMinutes) {
    const Solunar s = RunSolunar("0,0,0,0,0,0,0,0,0", "line 3,1990\n", true);
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
    ASSERT_EQ(s.table.size(), 25u);
    EXPECT_EQ(s.table[0], Padded("      SOLUNAR DATA FOR:      Lat  +0, 0  Lon   +0, 0      March  1990"));
    EXPECT_EQ(s.table[10], Padded("        6    6: 9   18:15   75.5%             21    6: 4   18:11   31.7%"));
    EXPECT_EQ(s.table[20], Padded(std::string(39, ' ') + "       31    6: 1   18: 8   28.7%"));
    EXPECT_EQ(s.table[22], prompt);
}

// How many rows a month takes: h = INT(n / 2) days on the left, n - h rows,
// the left cell of the last row blank when n is odd. February has 29 days in
// 2000 and none in 1900 (a Gregorian common year); a fractional month lists
// no days. August 2023 has its full moon on the 1st.
TEST(SolunarTable, MonthLengthsDecideTheRows) {
    struct Case {
        const char* entry;
        int days;
        const char* firstRow;  // screen row 6, or "" for an empty table
    };
    const Case cases[] = {
        {"2,1990", 28, "        1    7:39   17:43   37.8%             15    7:22   18:00   69.2%"},
        {"2,1900", 28, "        1    7:39   17:43    4.1%             15    7:23   18:00   98.9%"},
        {"2,2000", 29, "        1    7:39   17:42   13.0%             15    7:23   18:00   79.7%"},
        {"9,1990", 30, "        1    5:54   19:01   87.7%             16    6:09   18:36    6.0%"},
        {"8,2023", 31, "        1    5:22   19:45  100.0%             16    5:37   19:26    0.1%"},
        {"2.5,2000", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const Solunar s = RunSolunar("5,41.5,81.7,41,30,81,42,0,0,8,1,0,1,1", std::string("line ") + c.entry + "\n");
        ASSERT_EQ(s.run.exitStatus, 0) << s.run.errors;
        ASSERT_EQ(s.table.size(), 25u);
        EXPECT_EQ(s.table[5], Padded(c.firstRow));
        const int left = c.days / 2, rows = c.days - left;
        for (int k = 1; k <= 16; ++k) {
            const std::string& row = s.table[5 + k - 1];
            const std::string leftDay = k <= left ? std::to_string(k) : "";
            const std::string rightDay = k <= rows ? std::to_string(k + left) : "";
            EXPECT_EQ(row.substr(7, 2), std::string(2 - leftDay.size(), ' ') + leftDay) << "row " << k;
            EXPECT_EQ(row.substr(46, 2), std::string(2 - rightDay.size(), ' ') + rightDay) << "row " << k;
            if (k > left) {
                EXPECT_EQ(row.substr(0, 39), std::string(39, ' ')) << "row " << k;
            }
        }
        EXPECT_EQ(s.table[22], prompt);
    }
}

}  // namespace
