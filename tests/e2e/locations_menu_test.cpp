// The highlighted locations menu, run headless: listing, adding, the limit of
// ten, deleting, comments, and the locations file after every way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "support/form_script.h"

using testing::StartsWith;

namespace {

// Location i lies at latitude 10 + i and a half, longitude 20 + i and a quarter, so number 1 lists
// as 11 deg 30 min and 21 deg 15 min. Halves and quarters are exact in binary, which keeps
// rounding out of the minutes. The VGA program's comments are padded to 15 characters, the CGA
// program's are not.
std::string TenLocations(Program program) {
    std::string file = "10\n";
    for (int i = 1; i <= 10; ++i) {
        std::string comment = "Place " + std::to_string(i);
        if (program == Program::Gvv30) comment.resize(15, ' ');
        file += std::to_string(10 + i) + ".5," + std::to_string(20 + i) + ".25,\"" + comment + "\"\n";
    }
    return file;
}

FormFixture WithLocations(const std::string& locations) {
    FormFixture fixture;
    fixture.locations = locations;
    return fixture;
}

// The lines of the locations file: the count, then latitude, longitude, comment.
std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::stringstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // DOS line ends
        lines.push_back(line);
    }
    return lines;
}

// Splits at every comma without regard to quotes, which is enough for items 0 and 1, as the
// comment comes last. An item that is not a number makes stod throw.
double Item(const std::string& line, int index) {
    std::stringstream in(line);
    std::string item;
    for (int i = 0; i <= index; ++i) std::getline(in, item, ',');
    return std::stod(item);
}

// A plain number print: a blank or the minus sign, then the digits.
std::string Plain(const std::string& number) { return number[0] == '-' ? number : " " + number; }

// One listed location: columns as the menu prints them.
void ExpectListed(const std::string& row, const std::string& number, const std::string& latDeg,
                  const std::string& latMin, const std::string& lonDeg, const std::string& lonMin,
                  const std::string& comment) {
    SCOPED_TRACE(row);
    EXPECT_EQ(row[5], '*');
    // The blank after the number keeps 1 from matching 10.
    EXPECT_THAT(row.substr(8), StartsWith(Plain(number) + " "));
    EXPECT_THAT(row.substr(16), StartsWith(Plain(latDeg) + " deg"));
    EXPECT_THAT(row.substr(24), StartsWith(Plain(latMin) + " min"));
    EXPECT_THAT(row.substr(37), StartsWith(Plain(lonDeg) + " deg"));
    EXPECT_THAT(row.substr(45), StartsWith(Plain(lonMin) + " min"));
    EXPECT_THAT(row.substr(59), StartsWith(comment));
    EXPECT_EQ(row[75], '*');
}

}  // namespace

// A minus sign on the degrees covers the minutes too: -26,8 is -(26 + 8/60), about -26.1333, and
// not -26 + 8/60. The 16-character comment is one too long and its message waits for a key; the
// 15-character one just fits.
TEST(LocationsMenu, AddsASouthernEasternLocationByTheSignRule) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key I\nkey A\nkey N\nline -26,8\nline -116,4\nkey C\n"
                                 "line 1234567890123456\nkey SPACE\nline 123456789012345\n"
                                 "dump one\nkey R\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_EQ(run.Row("one", 4)[5], '*');
    EXPECT_THAT(run.Row("one", 4).substr(59), StartsWith("COMMENT"));
    ExpectListed(run.Row("one", 5), "1", "-26", "8", "-116", "4", "123456789012345");
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
    // The file is read after R has left the menu, and holds the count and one location.
    const std::vector<std::string> lines = Lines(run.locations);
    ASSERT_EQ(lines.size(), 2u) << run.locations;
    EXPECT_EQ(lines[0], "1");
    EXPECT_NEAR(Item(lines[1], 0), -(26 + 8 / 60.0), 1e-4);
    EXPECT_NEAR(Item(lines[1], 1), -(116 + 4 / 60.0), 1e-4);
    EXPECT_NE(lines[1].find("\"123456789012345\""), std::string::npos) << lines[1];
}

// The sign has to survive on zero degrees: -0,13 is stored as -13/60, about -0.2167, and listed as
// -0. Quotation marks in a comment are refused, since the file itself puts the comment between
// them. The keys are typed in lower case here, which must work as well.
TEST(LocationsMenu, CgaKeepsACommentAsTypedAndListsMinusZero) {
    const FormRun run = RunForms(Program::Gvc30,
                                 "key I\nkey a\nkey n\nline -0,13\nline 41,30\nkey c\nline say \"hi\"\n"
                                 "dump quoted\nline Quito\ndump one\nkey r\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("quoted", "COMMENT:")) << "asked again";
    ExpectListed(run.Row("one", 5), "1", "-0", "13", "41", "30", "Quito");
    const std::vector<std::string> lines = Lines(run.locations);
    ASSERT_EQ(lines.size(), 2u) << run.locations;
    EXPECT_NEAR(Item(lines[1], 0), -13 / 60.0, 1e-4);
    EXPECT_NE(lines[1].find(",\"Quito\""), std::string::npos) << lines[1];
}

// At the limit only D or R leads on, so X and A change nothing. At the delete prompt 99999, 0, 11
// and x are refused, each message waiting for a key; 2.9 is cut to 2 and removes Place 2.
TEST(LocationsMenu, RefusesAnEleventhAndDeletesByTheWholePartOfTheNumber) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key I\nkey A\ndump limit\nkey X\nkey A\nkey D\ndump delete\nline 99999\n"
                                 "dump refused\nkey SPACE\nline 0\nkey SPACE\nline 11\nkey SPACE\nline x\nkey SPACE\n"
                                 "line 2.9\ndump nine\nkey R\n",
                                 WithLocations(TenLocations(Program::Gvv30)));
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("limit", 21), StartsWith("                      INVALID ENTRY - LIMIT OF TEN LOCATIONS"));
    EXPECT_THAT(run.Row("limit", 22), StartsWith("                                Enter (D) or (R)"));
    EXPECT_THAT(run.Row("delete", 1).substr(5), StartsWith("*"));
    ExpectListed(run.Row("delete", 3), "1", "11", "30", "21", "15", "Place 1");
    // The delete screen lists from row 3, so number 10 is on row 12; the menu itself lists from
    // row 5.
    ExpectListed(run.Row("delete", 12), "10", "20", "30", "30", "15", "Place 10");
    EXPECT_THAT(run.Row("delete", 16), StartsWith("         ENTER # OF LOCATION TO BE DELETED (A for All; N for None): "));
    EXPECT_TRUE(run.Shows("refused", "        INVALID - ENTRY MUST BE 'A', 'N', OR # OF AN EXISTING LOCATION"));
    EXPECT_TRUE(run.Shows("refused", "                           Press any key to re-enter"));
    ExpectListed(run.Row("nine", 5), "1", "11", "30", "21", "15", "Place 1");
    ExpectListed(run.Row("nine", 6), "2", "13", "30", "23", "15", "Place 3");  // the third moved up
    const std::vector<std::string> lines = Lines(run.locations);
    ASSERT_EQ(lines.size(), 10u) << run.locations;
    EXPECT_EQ(lines[0], "9");
    EXPECT_NE(lines[2].find("\"Place 3        \""), std::string::npos) << lines[2];
}

// Escape from the gazetteer leads straight to the change menu, without the R that ends the other
// runs. The deletion made before it must be in the file all the same.
TEST(LocationsMenu, SavesAlsoWhenAnAdditionEndsInTheGazetteer) {
    for (Program program : {Program::Gvv30, Program::Gvc30}) {
        SCOPED_TRACE(program == Program::Gvv30 ? "GVV30" : "GVC30");
        const FormRun run = RunForms(program, "key I\nkey D\nline 1\nkey A\nkey Y\nkey ESC\ndump menu\n",
                                     WithLocations(TenLocations(program)));
        ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
        EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
        const std::vector<std::string> lines = Lines(run.locations);
        ASSERT_EQ(lines.size(), 10u) << run.locations;
        EXPECT_EQ(lines[0], "9");
        EXPECT_NE(lines[1].find("Place 2"), std::string::npos) << lines[1];
    }
}

// Both answers are legal with nothing to delete, the letter in either case. The file is then still
// written, as a lone count of 0.
TEST(LocationsMenu, DeletingAllOrNoneOfAnEmptyListLeavesItEmpty) {
    const FormRun run = RunForms(Program::Gvc30, "key I\nkey D\nline A\nkey D\nline n\ndump menu\nkey R\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("menu", 5).substr(39), StartsWith("NONE"));
    EXPECT_EQ(Lines(run.locations), std::vector<std::string>{"0"});
}

TEST(LocationsMenu, SurvivesBadLinesAtEveryPromptAndTakesAnEmptyComment) {
    const std::string longLine(300, 'x');
    // With an empty list every number is refused, and -0 counts as 0. Most refusals wait for a
    // key, hence the SPACE lines; 1,2 and a,b hold two items where one is asked for and bring the
    // prompt back at once, so a SPACE after them would be out of step. The same goes for abc as a
    // latitude.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key I\nkey D\nline\ndump emptyRefused\nkey SPACE\nline 1e30\nkey SPACE\nline -0\n"
                                 "key SPACE\nline 1,2\nline nan\nkey SPACE\nline N\nkey A\nkey N\nline abc\n"
                                 "line 10,10\nline 10,10\nkey C\nline " +
                                     longLine +
                                     "\ndump longRefused\n"
                                     "key SPACE\nline a,b\nline\ndump one\nkey R\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("emptyRefused", "INVALID - ENTRY MUST BE 'A', 'N', OR # OF AN EXISTING LOCATION"));
    EXPECT_TRUE(run.Shows("longRefused", "INVALID ENTRY - 15 CHARACTERS MAX"));
    // An empty comment is accepted and padded like any other in the VGA program, so it becomes 15
    // blanks on the screen and between the quotes in the file.
    ExpectListed(run.Row("one", 5), "1", "10", "10", "10", "10", std::string(15, ' '));
    const std::vector<std::string> lines = Lines(run.locations);
    ASSERT_EQ(lines.size(), 2u) << run.locations;
    EXPECT_NE(lines[1].find("\"" + std::string(15, ' ') + "\""), std::string::npos) << lines[1];
}
