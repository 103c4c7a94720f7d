// The latitude and longitude form and the gazetteer, run headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/form_script.h"

using testing::StartsWith;

namespace {

// Settings items: zone, latitude, longitude, then the four entered values.
constexpr int kLatitudeItem = 1, kLongitudeItem = 2, kLatDegItem = 3, kLatMinItem = 4, kLonDegItem = 5,
              kLonMinItem = 6;

// Cuts record n, counted from 1, out of the gazetteer, whose records are 62 bytes long with no
// separator to skip: record 409 starts at byte 408*62 = 25296. An n below 1 or well past the end
// makes substr throw.
std::string GazetteerRecord(int n) {
    // Binary mode keeps the byte offsets exact, as no line end is translated.
    std::ifstream in(std::string(GV_DATA_DIR_FOR_TESTS) + "/GAZ30.DAT", std::ios::binary);
    // The extra parentheses make this a variable; without them the line would declare a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(static_cast<size_t>(n - 1) * 62, 62);
}

}  // namespace

// The VGA edition refuses 80 degrees north itself. 181,0 is refused while 180,59 passes, and it is
// stored as 180.9833.
TEST(PositionEntry, VgaRefusesLatitudeEightyAndTakesLongitude180Deg59Min) {
    // X is tried at the gazetteer question and again at the confirmation, where it must change
    // nothing. SPACE clears a refusal and brings back the same prompt, so the latitude need not be
    // typed again after the bad longitude.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key L\nkey X\nkey N\nline 80,0\ndump refused\n"
                                 "key SPACE\nline 41,-30\nline 181,0\ndump lonRefused\nkey SPACE\n"
                                 "line 180,59\ndump confirm\nkey X\nkey C\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("refused", 21), StartsWith("          INVALID ENTRY - NORTHERN LATITUDE MUST BE LESS THAN +80 DEG"));
    EXPECT_THAT(run.Row("lonRefused", 21), StartsWith("       INVALID ENTRY - LONGITUDE MAGNITUDE MUST NOT EXCEED 180 DEGREES"));
    // The minus sign on the minutes is dropped.
    EXPECT_THAT(run.Row("confirm", 8), StartsWith("                              LATITUDE:   +41,30"));
    EXPECT_THAT(run.Row("confirm", 9), StartsWith("                              LONGITUDE: +180,59"));
    const std::vector<double> items = run.SettingsItems();
    EXPECT_NEAR(items.at(kLatitudeItem), 41.5, 1e-5);
    EXPECT_NEAR(items.at(kLongitudeItem), 180 + 59 / 60.0, 1e-4);
    EXPECT_EQ(items.at(kLatDegItem), 41);
    EXPECT_EQ(items.at(kLatMinItem), 30);
    EXPECT_EQ(items.at(kLonDegItem), 180);
    EXPECT_EQ(items.at(kLonMinItem), 59);
}

// Here the limits themselves are allowed: 80,0 and -70,0 pass, 81,0 and -71,0 do not. For 80,60
// the notice is about the minutes, not the latitude.
TEST(PositionEntry, CgaTakesTheLatitudeLimitsAndRefusesBeyondThem) {
    const FormRun run = RunForms(Program::Gvc30,
                                 "key L\nkey n\nline 81,0\ndump north\nkey SPACE\nline -71,0\ndump south\n"
                                 "key SPACE\nline 80,60\ndump minutes\nkey SPACE\nline 80,0\nline -180,59\n"
                                 "dump confirm\nkey R\ndump again\nkey N\nline -70,0\nline 0,0\nkey c\n"
                                 "wait 5\ndump menu\n");  // the zone finder runs before the save
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("north", 21), StartsWith("            INVALID ENTRY - NORTHERN LATITUDE MUST NOT EXCEED +80 DEG"));
    EXPECT_THAT(run.Row("south", 21), StartsWith("            INVALID ENTRY - SOUTHERN LATITUDE MUST NOT EXCEED -70 DEG"));
    EXPECT_THAT(run.Row("minutes", 21), StartsWith("                   INVALID ENTRY - MINUTES MUST NOT EXCEED 59"));
    EXPECT_THAT(run.Row("confirm", 8), StartsWith("                              LATITUDE:   +80, 0"));
    EXPECT_THAT(run.Row("confirm", 9), StartsWith("                              LONGITUDE: -180,59"));
    // R starts again with the gazetteer question.
    EXPECT_THAT(run.Row("again", 20), StartsWith("         DISPLAY GAZETTEER OF LAT & LONG COORDINATES FOR MAJOR CITIES?"));
    // Only the entry made after R may reach the file, so -70 and 0 are expected and not the 80 and
    // -180 confirmed on the screen before it.
    const std::vector<double> items = run.SettingsItems();
    EXPECT_EQ(items.at(kLatDegItem), -70);
    EXPECT_EQ(items.at(kLonDegItem), 0);
}

TEST(PositionEntry, MinusZeroDegreesKeepTheirSign) {
    const FormRun run =
        RunForms(Program::Gvv30, "key L\nkey N\nline -0,13\nline -0,30\ndump confirm\nkey C\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("confirm", 8), StartsWith("                              LATITUDE:    -0,13"));
    EXPECT_THAT(run.Row("confirm", 9), StartsWith("                              LONGITUDE:   -0,30"));
    // As whole degrees -0 equals 0, so the sign is looked for in the decimal items: -0,13 becomes
    // -13/60, about -0.2167.
    const std::vector<double> items = run.SettingsItems();
    EXPECT_NEAR(items.at(kLatitudeItem), -13 / 60.0, 1e-5);  // just south of the equator
    EXPECT_NEAR(items.at(kLongitudeItem), -0.5, 1e-5);       // and east of Greenwich
    EXPECT_TRUE(run.Shows("menu", "-0 deg")) << run.Row("menu", 8);
}

TEST(PositionEntry, SurvivesBadLinesAtBothPrompts) {
    // Lines that are not a pair of usable numbers are followed directly by the next line, while
    // 1e9, 1e30 and -1e9 are read as numbers and refused, so each needs a SPACE to clear its
    // notice. The final 10,20 and 20,10 show that every line met the prompt it was meant for.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key L\nkey N\nline abc\nline 1e9,0\ndump huge\nkey SPACE\nline nan,1\nline 4,5,6\n"
                                 "line ,\nline 10,20\nline x,y\nline 1e30,0\nkey SPACE\nline -1e9,0\nkey SPACE\n"
                                 "line 20,10\ndump confirm\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("huge", "NORTHERN LATITUDE MUST BE LESS THAN +80 DEG"));
    EXPECT_THAT(run.Row("confirm", 8), StartsWith("                              LATITUDE:   +10,20"));
    EXPECT_THAT(run.Row("confirm", 9), StartsWith("                              LONGITUDE:  +20,10"));
}

// The file's 425 records fill 25 pages of 17, so the last page starts at record 24*17+1 = 409.
TEST(Gazetteer, PagesStopAtBothEndsAndLeaveThePositionAlone) {
    // PGUP on the first page and PGDN on the last must redraw the same page, neither wrapping
    // round nor running past the end. Q leaves the pages and ESC the form.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key L\nkey Y\ndump first\nkey PGUP\ndump stillFirst\nkey HOME\ndump home\n"
                                 "key PGDN\ndump second\nkey END\ndump last\nkey PGDN\ndump stillLast\nkey Q\n"
                                 "key ESC\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    // The records stand in rows 4 to 20. Only the first 62 columns are compared, because a screen
    // row is wider than a record.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(run.Row("first", 4 + i).substr(0, 62), GazetteerRecord(1 + i));
        EXPECT_EQ(run.Row("last", 4 + i).substr(0, 62), GazetteerRecord(409 + i));
    }
    EXPECT_EQ(run.dumps.at("stillFirst"), run.dumps.at("first"));
    EXPECT_EQ(run.dumps.at("home"), run.dumps.at("first"));
    EXPECT_NE(run.Row("second", 1).find("Pg  2 of 25"), std::string::npos);
    EXPECT_NE(run.Row("last", 1).find("Pg 25 of 25"), std::string::npos);
    EXPECT_EQ(run.dumps.at("stillLast"), run.dumps.at("last"));
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
    EXPECT_EQ(run.settings, DefaultSettings(Program::Gvv30));  // not written, or written unchanged
}

TEST(Gazetteer, AShortFileGetsANoticeInsteadOfPages) {
    FormFixture fixture;
    // Two whole records make a file that can be read but is too short for even one page, and the
    // notice must count them as 2 of 425.
    fixture.files["GAZ30.DAT"] = GazetteerRecord(1) + GazetteerRecord(2);  // found before the shipped one
    const FormRun run = RunForms(Program::Gvc30, "key L\nkey Y\ndump notice\nkey SPACE\ndump menu\n", fixture);
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("notice", "The file GAZ30.DAT holds 2 of its 425 lines."));
    EXPECT_TRUE(run.Shows("notice", "Press any key to return to GLOBEVIGIL"));
    // The key that clears the notice leads straight back to the change menu, so a short file does
    // not end the program.
    EXPECT_TRUE(run.Shows("menu", "C H A N G E    M E N U"));
}
