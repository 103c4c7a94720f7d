// The accuracy tool's table of the engine's daily values: which days it
// prints over a range of years, stepping on across year ends.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// The year,month,day fields of every row after the header.
std::vector<std::string> Dates(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> dates;
    while (std::getline(in, line)) {
        const size_t third = line.find(',', line.find(',', line.find(',') + 1) + 1);
        dates.push_back(line.substr(0, third));
    }
    return dates;
}

}  // namespace

TEST(AstroTable, PrintsEveryStepDayOfTheYearsAskedFor) {
    const struct {
        std::vector<std::string> years;  // FIRST_YEAR [LAST_YEAR [STEP_DAYS]]
        size_t rows;
        std::string first, last;
        std::vector<std::string> follow;  // a date and the one printed after it
    } cases[] = {
        {{"1990"}, 365, "1990,1,1", "1990,12,31", {"1990,2,28", "1990,3,1"}},
        {{"2000", "2000"}, 366, "2000,1,1", "2000,12,31", {"2000,2,29", "2000,3,1"}},
        // The step runs on across year ends: 1999-12-27, then 2000-01-01.
        {{"1999", "2000", "5"}, 147, "1999,1,1", "2000,12,31", {"1999,12,27", "2000,1,1"}},
        {{"1800", "2200", "5"}, 29293, "1800,1,1", "2200,12,30", {"1899,12,28", "1900,1,2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"41.5", "81.7", "5"};
        args.insert(args.end(), c.years.begin(), c.years.end());
        SCOPED_TRACE(c.first + " .. " + c.last);
        const RunResult run = RunProcess(GV_ASTRO_TABLE_PATH, args, GV_SOURCE_DIR);
        ASSERT_EQ(run.exitStatus, 0) << run.errors;
        const std::vector<std::string> dates = Dates(run.output);
        ASSERT_EQ(dates.size(), c.rows);
        EXPECT_EQ(dates.front(), c.first);
        EXPECT_EQ(dates.back(), c.last);
        size_t i = 0;
        while (i < dates.size() && dates[i] != c.follow[0]) ++i;
        ASSERT_LT(i + 1, dates.size()) << c.follow[0] << " not printed";
        EXPECT_EQ(dates[i + 1], c.follow[1]);
    }
}

TEST(AstroTable, RefusesABackwardRangeAndAStepBelowOne) {
    for (const std::vector<std::string>& years : {std::vector<std::string>{"2000", "1999"},
                                                  std::vector<std::string>{"2000", "2001", "0"}}) {
        std::vector<std::string> args = {"41.5", "81.7", "5"};
        args.insert(args.end(), years.begin(), years.end());
        const RunResult run = RunProcess(GV_ASTRO_TABLE_PATH, args, GV_SOURCE_DIR);
        EXPECT_EQ(run.exitStatus, 2) << years[0] << " " << years[1];
        EXPECT_TRUE(run.output.empty());
    }
}
