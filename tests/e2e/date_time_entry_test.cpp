// The date and time forms, run headless: what they show, what they refuse,
// and the clock offset they leave in the settings file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/form_script.h"

using testing::StartsWith;

namespace {

// Both entered values are read back from these rows of the menu. Row strings are indexed from 0,
// so index 66 is column 67.
constexpr int kDateRow = 6, kTimeRow = 7;  // of the change menu's settings box
constexpr int kOffsetItem = 8;             // clockOffsetDays, ninth item of the settings line
// The stored offset is in days, so one minute is 1/1440, about 0.000694. The checks allow a tenth
// of it, six seconds: room for rounding in the stored number, but not for a wrong minute.
constexpr double kMinuteDays = 1.0 / 1440;

}  // namespace

// In each refused line just one item is out of range, 24 as the hour or 60 as the minute. A
// refusal keeps the form open, so the next line goes to the same form until 8,17 closes it.
TEST(TimeEntry, RefusesHourTwentyFourAndMinuteSixtyThenSetsTheTime) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key T\nline 24,0\ndump refused\nline 23,60\ndump again\n"
                                 "line 8,17\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    // Each refusal shows the form again under the message (the reviewed
    // dump vga-time-form-refused of StaticScreens).
    EXPECT_EQ(run.dumps.at("again"), run.dumps.at("refused"));
    // A one-digit hour is padded with a blank, not a zero, so the search text starts with a blank.
    EXPECT_NE(run.Row("menu", kTimeRow).find(" 8:17"), std::string::npos) << run.Row("menu", kTimeRow);
    EXPECT_NE(run.Row("menu", kDateRow).find(" 6/15/2024"), std::string::npos) << run.Row("menu", kDateRow);
    // 8:17 on the day shown, against a PC clock at 12:00.
    EXPECT_NEAR(run.SettingsItems().at(kOffsetItem), -(3 * 60 + 43) * kMinuteDays, 0.1 * kMinuteDays);
}

// The fraction carries into the minutes: 23.5,0 becomes 23:30. That is 11.5 hours after the PC
// clock's 12:00, so the offset is positive, 690 minutes or about 0.479 days.
TEST(TimeEntry, TakesAFractionOfAnHour) {
    const FormRun run = RunForms(Program::Gvc30, "key T\nline 23.5,0\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_NE(run.Row("menu", kTimeRow).find("23:30"), std::string::npos) << run.Row("menu", kTimeRow);
    EXPECT_NEAR(run.SettingsItems().at(kOffsetItem), 11.5 * 60 * kMinuteDays, 0.1 * kMinuteDays);
}

TEST(TimeEntry, SurvivesLinesOfTheWrongShapeAndStoresNothingFromThem) {
    const std::string longLine(300, '9');
    // The script sends no key between the bad lines, so each must simply bring the form back. Were
    // one of them accepted, the form would close and the prompt would be gone from the dump.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key T\nline abc\nline 1e9,0\nline nan,0\nline 5,,\nline ,\nline\n"
                                 "line 12,30,45\nline 5 west,0\nline -1,0\nline " +
                                     longLine +
                                     "\n"
                                     "dump refused\nline 7,5\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("refused", "Enter HH,MM  ")) << "still asking";
    EXPECT_NE(run.Row("menu", kTimeRow).find(" 7: 5"), std::string::npos) << run.Row("menu", kTimeRow);
    // Only 7,5 counts: 7:05 is 4 hours 55 minutes before 12:00, so the offset is -295 minutes,
    // about -0.205 days.
    EXPECT_NEAR(run.SettingsItems().at(kOffsetItem), -(4 * 60 + 55) * kMinuteDays, 0.1 * kMinuteDays);
}

// Minus zero equals zero, so it is in range where -1 is refused, and its sign must not reach the
// screen.
TEST(TimeEntry, MinusZeroIsMidnight) {
    const FormRun run = RunForms(Program::Gvc30, "key T\nline -0,-0\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_NE(run.Row("menu", kTimeRow).find(" 0: 0"), std::string::npos) << run.Row("menu", kTimeRow);
}

TEST(DateEntry, VgaShowsItsExamplesAndRefusesImpossibleDates) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key D\nline 13,1,2000\ndump refused\nline 4,31,2000\n"
                                 "line 1,1,3001\nline 0,20000000,2000\nline 0,32,2000\nline 1e9,1,2000\n"
                                 "line 2,29,1993\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("refused", "INVALID INPUT - TRY AGAIN"));
    // 29 February 1993 does not exist: it runs on into 1 March.
    EXPECT_NE(run.Row("menu", kDateRow).find(" 3/ 1/1993"), std::string::npos) << run.Row("menu", kDateRow);
    EXPECT_NE(run.Row("menu", kTimeRow).find("12: 0"), std::string::npos) << run.Row("menu", kTimeRow);
    // From 15 June 2024 back to 1 March 1993 is 31 years of 365 days, 8 leap days and 106 days:
    // 11315 + 8 + 106 = 11429. The time of day is unchanged, so the offset is whole days.
    EXPECT_NEAR(run.SettingsItems().at(kOffsetItem), -11429.0, 0.1 * kMinuteDays);
}

// Month 0 of 2000 is December 1999, and day 0 of that December is 30 November. In the second entry
// month 0 of year 0 gives December of year -1.
TEST(DateEntry, DayAndMonthZeroStepBackAndNegativeYearsWidenTheField) {
    const FormRun run = RunForms(Program::Gvc30,
                                 "key D\nline 0,0,2000\ndump menu1999\nkey D\nline 0,15,0\n"
                                 "dump menuMinus1\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_NE(run.Row("menu1999", kDateRow).find("11/30/1999"), std::string::npos) << run.Row("menu1999", kDateRow);
    EXPECT_EQ(run.Row("menu1999", kDateRow)[66], '*');
    const std::string& wide = run.Row("menuMinus1", kDateRow);
    EXPECT_NE(wide.find("12/15/   -1"), std::string::npos) << wide;
    EXPECT_EQ(wide[67], '*') << wide;  // the closing star moves to column 68
}
