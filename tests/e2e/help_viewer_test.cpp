// The help viewer, run headless: the pages as stored, paging at both ends,
// the notice for a help file too short for its pages; and the last VGA page
// naming the time-zone data as --version does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/form_script.h"
#include "support/run_program.h"

using testing::MatchesRegex;
using testing::StartsWith;

namespace {

std::string HelpRecord(const std::string& file, int n) {
    std::ifstream in(std::string(GV_DATA_DIR_FOR_TESTS) + "/" + file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(static_cast<size_t>(n - 1) * 80, 80);
}

}  // namespace

TEST(HelpViewer, PagesThroughAllTenVgaPagesAndStopsAtBothEnds) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key H\ndump first\nkey PGUP\ndump stillFirst\nkey PGDN\ndump second\nkey END\n"
                                 "dump last\nkey PGDN\ndump stillLast\nkey END\ndump endAgain\nkey h\nkey HOME\n"
                                 "dump home\nkey ESC\ndump menu\nkey H\ndump reopened\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("first", 1), StartsWith("                           HELP - page 1 of 10"));
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(run.Row("first", 2 + i), HelpRecord("HELPV30.DAT", 1 + i)) << "row " << 2 + i;
        EXPECT_EQ(run.Row("last", 2 + i), HelpRecord("HELPV30.DAT", 163 + i)) << "row " << 2 + i;
    }
    EXPECT_EQ(run.Row("first", 20), std::string(80, ' '));
    EXPECT_THAT(run.Row("first", 21), StartsWith("   PG DN:                         END:                          ESC:"));
    EXPECT_THAT(run.Row("first", 22), StartsWith(" Next page                     Last page                 Return to GLOBEVIGIL"));
    EXPECT_EQ(run.dumps.at("stillFirst"), run.dumps.at("first"));
    EXPECT_THAT(run.Row("second", 1).substr(27), StartsWith("HELP - page 2 of 10"));
    EXPECT_EQ(run.Row("second", 22), "PG DN: Next page               END:  Last page              Return to GLOBEVIGIL");
    EXPECT_EQ(run.Row("last", 1), "                           HELP - page 10 of 10" + std::string(33, ' '));
    EXPECT_THAT(run.Row("last", 22), StartsWith(" Previous page                 First page                Return to GLOBEVIGIL"));
    EXPECT_EQ(run.dumps.at("stillLast"), run.dumps.at("last"));
    EXPECT_EQ(run.dumps.at("endAgain"), run.dumps.at("last"));
    EXPECT_EQ(run.dumps.at("home"), run.dumps.at("first"));
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
    EXPECT_EQ(run.dumps.at("reopened"), run.dumps.at("first"));  // a new visit starts on page 1
}

TEST(HelpViewer, CgaHasSevenPages) {
    const FormRun run = RunForms(Program::Gvc30, "key H\nkey END\ndump last\nkey ESC\nkey ESC\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("last", 1).substr(27), StartsWith("HELP - page 7 of 7"));
    for (int i = 0; i < 18; ++i) EXPECT_EQ(run.Row("last", 2 + i), HelpRecord("HELPC30.DAT", 109 + i));
}

TEST(HelpViewer, LastVgaPageNamesTheTimeZoneDataThatVersionPrints) {
    TempDir dir;
    const RunResult version = RunProcess(GV_GVV30_PATH, {"--version"}, dir.Root());
    ASSERT_EQ(version.exitStatus, 0) << version.errors;
    const std::string zoneData = version.output.substr(version.output.find('\n') + 1);
    ASSERT_THAT(zoneData, MatchesRegex("time zones: tzdata [0-9]{4}[a-z]\n"));
    const std::string lastLine = HelpRecord("HELPV30.DAT", 180);
    const size_t first = lastLine.find_first_not_of(' '), last = lastLine.find_last_not_of(' ');
    ASSERT_NE(first, std::string::npos) << "the last line of the last page is blank";
    EXPECT_EQ(lastLine.substr(first, last + 1 - first) + "\n", zoneData);
}

TEST(HelpViewer, AShortFileGetsANoticeInsteadOfPages) {
    FormFixture fixture;
    fixture.files["HELPV30.DAT"] = HelpRecord("HELPV30.DAT", 1);  // found before the shipped one
    const FormRun run = RunForms(Program::Gvv30, "key H\ndump notice\nkey SPACE\ndump menu\n", fixture);
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("notice", "The file HELPV30.DAT holds 1 of its 180 lines."));
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
}
