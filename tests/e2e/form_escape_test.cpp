// Escape in every entry form of both programs: with typed text it clears the
// line, on an empty line (or at a question of single keys) it goes back to
// the menu the form came from, with nothing changed and nothing saved.
#include <gtest/gtest.h>

#include "support/form_script.h"

namespace {

// Daylight saving on, so that leaving the standard/daylight question (whose
// empty answer means standard time) shows whether it changed anything.
std::string DaylightSettings(Program program) {
    return program == Program::Gvv30 ? "5,41.5,81.7,41,30,81,42,1,0,8,1,0,1,1\n" : "5,41.5,81.7,41,30,81,42,1,0\n";
}

// One location, so that the delete form has one to delete.
std::string OneLocation(Program program) {
    return program == Program::Gvv30 ? "1\n10.5,20.25,\"Place one      \"\n" : "1\n10.5,20.25,\"Place one\"\n";
}

struct Case {
    const char* form;
    const char* toMenu;  // from the change menu to the menu the form is reached from
    const char* steps;   // from that menu into the form and out with Escape
};

// Each case types something the form would take, or gets part of it
// accepted, before it leaves: a form that kept any of it shows it in the
// menu it returns to, or saves it.
const Case cases[] = {
    {"date", "", "key D\ntype 7,4,1776\nkey ESC\nkey ESC\n"},
    {"date after a refusal", "", "key D\nline 13,1,2000\nkey ESC\n"},
    {"time", "", "key T\ntype 21,45\nkey ESC\nkey ESC\n"},
    {"time after a wrong shape", "", "key T\nline 21\nkey ESC\n"},
    {"position question", "", "key L\nkey ESC\n"},
    {"latitude", "", "key L\nkey N\ntype 10,5\nkey ESC\nkey ESC\n"},
    {"longitude", "", "key L\nkey N\nline 10,5\nkey ESC\n"},
    {"longitude after a refusal", "", "key L\nkey N\nline 10,5\nline 181,0\nkey SPACE\nkey ESC\n"},
    {"position confirmation", "", "key L\nkey N\nline 10,5\nline 20,6\nkey ESC\n"},
    {"zone", "", "key Z\ntype 7\nkey ESC\nkey ESC\n"},
    {"zone after the map", "", "key Z\nline map\nkey SPACE\nkey ESC\n"},
    {"standard or daylight", "", "key S\ntype s\nkey ESC\nkey ESC\n"},
    {"location position", "key I\n", "key A\nkey N\nline 10,5\nkey ESC\n"},
    {"location comment", "key I\n", "key A\nkey N\nline 10,5\nline 20,6\nkey C\ntype Home\nkey ESC\nkey ESC\n"},
    {"location delete", "key I\n", "key D\ntype 1\nkey ESC\nkey ESC\n"},
    {"solunar month", "key P\nkey ESC\n", "key S\ntype 7,2024\nkey ESC\nkey ESC\n"},
};

TEST(FormEscape, LeavesEveryFormForItsMenuWithNothingChanged) {
    for (const Program program : {Program::Gvv30, Program::Gvc30}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program == Program::Gvv30 ? "GVV30 " : "GVC30 ") + c.form);
            FormFixture fixture;
            fixture.settings = DaylightSettings(program);
            fixture.locations = OneLocation(program);
            const FormRun run =
                RunForms(program, std::string(c.toMenu) + "dump menu\n" + c.steps + "dump after\n", fixture);
            ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
            EXPECT_EQ(run.dumps.at("after"), run.dumps.at("menu"));
            EXPECT_EQ(run.settings, fixture.settings);
            EXPECT_EQ(run.locations, fixture.locations);
        }
    }
}

// Escape with typed text clears only the line: the form stays and takes the
// line typed after it.
TEST(FormEscape, ClearsATypedLineAndTheFormGoesOn) {
    const FormRun run = RunForms(Program::Gvv30, "key T\ntype 3,15\nkey ESC\ndump cleared\nline 21,45\ndump menu\n");
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    EXPECT_TRUE(run.Shows("cleared", "Enter HH,MM"));
    EXPECT_FALSE(run.Shows("cleared", "3,15"));
    EXPECT_TRUE(run.Shows("menu", "21:45")) << "the time typed after the cleared line is taken";
}

}  // namespace
