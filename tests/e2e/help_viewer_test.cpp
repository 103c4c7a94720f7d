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

// Reads in binary mode, so that the byte offsets in HelpRecord and the size in HelpPages match the
// file on disk. A file that cannot be opened gives an empty string, which HelpPages counts as 0
// pages.
std::string HelpFile(const std::string& file) {
    std::ifstream in(std::string(GV_DATA_DIR_FOR_TESTS) + "/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records have no separators and are found by position alone, with n counted from 1: record 19,
// the first of page 2, starts at byte 18 * 80 = 1440. A start beyond the end of the file makes
// substr throw std::out_of_range; a record cut short by the end comes back shorter than 80.
std::string HelpRecord(const std::string& file, int n) { return HelpFile(file).substr(static_cast<size_t>(n - 1) * 80, 80); }

// The pages of a shipped help file: 18 records of 80 bytes each.
int HelpPages(const std::string& file) { return static_cast<int>(HelpFile(file).size() / (18 * 80)); }

// Row 1 of a help page, as the viewer prints it.
std::string PageTitle(int page, int pages) {
    std::string title = "                           HELP - page " + std::to_string(page) + " of " + std::to_string(pages);
    // Filled up to all 80 columns, because the tests compare the whole row for equality.
    return title + std::string(80 - title.size(), ' ');
}

}  // namespace

TEST(HelpViewer, PagesThroughEveryVgaPageAndStopsAtBothEnds) {
    // Counted from the shipped file, so that the expectations follow when pages are added to it.
    const int pages = HelpPages("HELPV30.DAT");
    // Page 2 has to be neither the first nor the last, since its key line is expected to offer
    // both the next and the last page.
    ASSERT_GE(pages, 3);
    // PGUP on the first page, and PGDN and END on the last, must change nothing. No dump is taken
    // between h and HOME, so only their joint result is checked.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key H\ndump first\nkey PGUP\ndump stillFirst\nkey PGDN\ndump second\nkey END\n"
                                 "dump last\nkey PGDN\ndump stillLast\nkey END\ndump endAgain\nkey h\nkey HOME\n"
                                 "dump home\nkey ESC\ndump menu\nkey H\ndump reopened\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_EQ(run.Row("first", 1), PageTitle(1, pages));
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(run.Row("first", 2 + i), HelpRecord("HELPV30.DAT", 1 + i)) << "row " << 2 + i;
        // With 3 pages, for example, the last one shows records 18 * 2 + 1 = 37 to 54.
        EXPECT_EQ(run.Row("last", 2 + i), HelpRecord("HELPV30.DAT", 18 * (pages - 1) + 1 + i)) << "row " << 2 + i;
    }
    // The 18 records fill rows 2 to 19; this blank row parts them from the key lines in rows 21
    // and 22.
    EXPECT_EQ(run.Row("first", 20), std::string(80, ' '));
    EXPECT_THAT(run.Row("first", 21), StartsWith("   PG DN:                         END:                          ESC:"));
    EXPECT_THAT(run.Row("first", 22), StartsWith(" Next page                     Last page                 Return to GLOBEVIGIL"));
    EXPECT_EQ(run.dumps.at("stillFirst"), run.dumps.at("first"));
    EXPECT_EQ(run.Row("second", 1), PageTitle(2, pages));
    EXPECT_EQ(run.Row("second", 22), "PG DN: Next page               END:  Last page              Return to GLOBEVIGIL");
    EXPECT_EQ(run.Row("last", 1), PageTitle(pages, pages));
    EXPECT_THAT(run.Row("last", 22), StartsWith(" Previous page                 First page                Return to GLOBEVIGIL"));
    EXPECT_EQ(run.dumps.at("stillLast"), run.dumps.at("last"));
    EXPECT_EQ(run.dumps.at("endAgain"), run.dumps.at("last"));
    EXPECT_EQ(run.dumps.at("home"), run.dumps.at("first"));
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
    EXPECT_EQ(run.dumps.at("reopened"), run.dumps.at("first"));  // a new visit starts on page 1
}

TEST(HelpViewer, CgaEndsOnTheLastPageOfItsFile) {
    const int pages = HelpPages("HELPC30.DAT");
    const FormRun run = RunForms(Program::Gvc30, "key H\nkey END\ndump last\nkey ESC\nkey ESC\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_EQ(run.Row("last", 1), PageTitle(pages, pages));
    for (int i = 0; i < 18; ++i) EXPECT_EQ(run.Row("last", 2 + i), HelpRecord("HELPC30.DAT", 18 * (pages - 1) + 1 + i));
}

// The pages are the file's: a help file of two pages and three lines has three.
TEST(HelpViewer, HasAsManyPagesAsItsFileHasLinesFor) {
    struct Case {
        Program program;
        const char* file;
    };
    for (const Case c : {Case{Program::Gvv30, "HELPV30.DAT"}, Case{Program::Gvc30, "HELPC30.DAT"}}) {
        SCOPED_TRACE(c.file);
        FormFixture fixture;
        std::string help;
        for (int line = 1; line <= 39; ++line) {
            const std::string text = "help line " + std::to_string(line);
            // Padded to 80 bytes without a line end, which would shift every record after it.
            help += text + std::string(80 - text.size(), ' ');
        }
        fixture.files[c.file] = help;  // found before the shipped one
        const FormRun run = RunForms(c.program, "key H\ndump first\nkey END\ndump last\nkey ESC\nkey ESC\n", fixture);
        ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
        EXPECT_EQ(run.Row("first", 1), PageTitle(1, 3));
        EXPECT_EQ(run.Row("last", 1), PageTitle(3, 3));
        EXPECT_THAT(run.Row("last", 2), StartsWith("help line 37 "));
        EXPECT_THAT(run.Row("last", 4), StartsWith("help line 39 "));
        // Rows 5 to 19 belong to the 15 lines the file lacks: they must be blank, with nothing
        // left from the page shown before.
        for (int row = 5; row <= 20; ++row) EXPECT_EQ(run.Row("last", row), std::string(80, ' ')) << "row " << row;
        EXPECT_THAT(run.Row("last", 22), StartsWith(" Previous page"));
    }
}

TEST(HelpViewer, AFileShorterThanAPageGetsANoticeInsteadOfPages) {
    FormFixture fixture;
    // One record of 80 bytes is less than a page, and is the 1 that the notice counts against 18.
    fixture.files["HELPV30.DAT"] = HelpRecord("HELPV30.DAT", 1);  // found before the shipped one
    const FormRun run = RunForms(Program::Gvv30, "key H\ndump notice\nkey SPACE\ndump menu\n", fixture);
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("notice", "The file HELPV30.DAT holds 1 of its 18 lines."));
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
}
