// The ends of every range a user can enter: years 0 and 3000, the days of
// October 1582 around the calendar change, negative years reached through
// month 0, latitudes at the form limits, zones 0 and 23.5. Each setting is
// entered through its form, then the map, the almanac, the solunar table and
// the main menu are drawn: no crash, and no NaN or infinity on any screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "support/form_script.h"

namespace {

struct EdgeCase {
    const char* name;
    std::string steps;       // in the change menu
    std::string solunar;     // the month and year typed into the solunar form
    std::string shown = "";  // on the change menu after the entry, when given
};

std::vector<EdgeCase> EdgeCases(Program program) {
    const bool vga = program == Program::Gvv30;
    std::vector<EdgeCase> cases = {
        {"year 0", "key D\nline 1,1,0\n", "line 1,0\n", " 1/ 1/   0"},
        {"year 3000", "key D\nline 12,31,3000\nkey T\nline 23,59\n", "line 12,3000\n", "12/31/3000"},
        {"4 October 1582", "key D\nline 10,4,1582\n", "line 10,1582\n", "10/ 4/1582"},
        {"5 October 1582", "key D\nline 10,5,1582\n", "line 10,1582\n"},
        {"14 October 1582", "key D\nline 10,14,1582\n", "line 10,1582\n"},
        {"15 October 1582", "key D\nline 10,15,1582\n", "line 10,1582\n", "10/15/1582"},
        {"month 0 of year 0", "key D\nline 0,15,0\n", "line 12,0\n", "12/15/   -1"},
        {"zone 0", "key Z\nline 0\n", "line 6,2024\n"},
        {"zone 23.5", "key Z\nline 23.5\nkey S\nline d\n", "line 6,2024\n"},
    };
    // The zone finder runs after a new position and shows each zone for a moment.
    const std::string north = vga ? "79,59" : "80,0", south = vga ? "-69,59" : "-70,0";
    cases.push_back({"northern limit", "key L\nkey N\nline " + north + "\nline -180,0\nkey C\nwait 5\n", "line 6,2024\n"});
    cases.push_back({"southern limit", "key L\nkey N\nline " + south + "\nline 180,0\nkey C\nwait 5\n", "line 12,2024\n"});
    return cases;
}

void CheckEdgeCases(Program program) {
    const std::regex notANumber("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    for (const EdgeCase& c : EdgeCases(program)) {
        SCOPED_TRACE(c.name);
        const FormRun run = RunForms(program, c.steps +
                                                  "dump change\nkey P\nwait 3\ndump map\nkey ESC\nkey A\n"
                                                  "dump almanac\nkey X\nkey S\n" +
                                                  c.solunar +
                                                  "dump solunar\nkey X\ndump menu\n");
        ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
        EXPECT_THAT(run.result.errors, ::testing::IsEmpty());
        for (const char* dump : {"change", "map", "almanac", "solunar", "menu"}) {
            ASSERT_TRUE(run.dumps.count(dump)) << dump;
            for (const std::string& row : run.dumps.at(dump))
                EXPECT_FALSE(std::regex_search(row, notANumber)) << dump << ": " << row;
        }
        EXPECT_TRUE(run.Shows("menu", "M A I N   M E N U"));
        if (!c.shown.empty()) {
            EXPECT_TRUE(run.Shows("change", c.shown)) << c.shown;
        }
    }
}

TEST(EdgeValues, VgaDrawsEveryScreenAtTheEndsOfTheRanges) { CheckEdgeCases(Program::Gvv30); }
TEST(EdgeValues, CgaDrawsEveryScreenAtTheEndsOfTheRanges) { CheckEdgeCases(Program::Gvc30); }

}  // namespace
