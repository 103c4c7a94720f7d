// The time-zone and standard/daylight forms, run headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/form_script.h"

using testing::StartsWith;

namespace {
// Screen row numbers as passed to Row; the column offsets used on such a row below count from 0,
// so substr(46) starts at the 47th column.
constexpr int kZoneRow = 10, kDstRow = 11;  // of the change menu's settings box
constexpr int kZoneItem = 0, kDstItem = 7;  // of the settings line
}  // namespace

TEST(ZoneEntry, ShowsTheScaleAndTakesZeroButNotDoubleZero) {
    const FormRun run = RunForms(Program::Gvv30,
                                 "key Z\ndump form\nline 00\ndump again\nline 0.0\nline 24\nline -1\n"
                                 "line west\nline Map\nline\nline 1e9\nline nan\nline 0\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    // A refusal shows the form again from the start, without a message.
    EXPECT_EQ(run.dumps.at("again"), run.dumps.at("form"));
    EXPECT_NE(run.Row("menu", kZoneRow).find("TIME ZONE:"), std::string::npos);
    // The blanks on both sides matter: without them 0.5 or a longer number starting with 0 would
    // pass as well.
    EXPECT_THAT(run.Row("menu", kZoneRow).substr(46), StartsWith(" 0 ")) << run.Row("menu", kZoneRow);
    EXPECT_EQ(run.SettingsItems().at(kZoneItem), 0.0);
}

TEST(ZoneEntry, ReadsTheNumberATextBeginsWith) {
    // The first entry is taken and leads back to the menu, hence the second key Z. The settings
    // then hold the later value, 23.5.
    const FormRun run = RunForms(Program::Gvc30, "key Z\nline 5 west\ndump five\nkey Z\nline 23.5\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("five", kZoneRow).substr(46), StartsWith(" 5 ")) << run.Row("five", kZoneRow);
    EXPECT_THAT(run.Row("menu", kZoneRow).substr(46), StartsWith(" 23.5 ")) << run.Row("menu", kZoneRow);
    EXPECT_FLOAT_EQ(static_cast<float>(run.SettingsItems().at(kZoneItem)), 23.5f);
}

TEST(DstEntry, OnlyDSelectsDaylightSavingTime) {
    // Daylight time is set first, so the standard time seen afterwards must come from the refused
    // word "daylight", which begins with d but is not d alone.
    const FormRun run = RunForms(Program::Gvv30,
                                 "key S\nline d\ndump daylight\nkey S\nline daylight\ndump standard\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_THAT(run.Row("daylight", kDstRow).substr(47), StartsWith("DAYLIGHT SAVINGS"));
    // The eight trailing blanks make this as long as DAYLIGHT SAVINGS, so a leftover of the longer
    // text would show.
    EXPECT_THAT(run.Row("standard", kDstRow).substr(47), StartsWith("STANDARD        "));
    EXPECT_EQ(run.SettingsItems().at(kDstItem), 0.0);
}

TEST(ZoneEntry, SurvivesLongLinesCommasAndStrayText) {
    const FormRun run = RunForms(Program::Gvv30, "key Z\nline " + std::string(300, '5') +
                                                     "\nline 1,2\nline ,\n"
                                                     "line 12 13\ndump menu\n");
    // Had "1,2" been taken as 1, the row would not read 12 here.
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    // "12 13" begins with the number 12; the lines before it were refused.
    EXPECT_EQ(run.Row("menu", kZoneRow).substr(46, 4), " 12 ") << run.Row("menu", kZoneRow);
}
