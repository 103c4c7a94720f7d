// Whatever the forms accept loads again: boundary values of every field of
// the settings and locations files are typed into their forms and saved; the
// program is started again on the saved files and must show the same values
// on the change menu and the highlighted locations menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/form_script.h"

namespace {

using ::testing::IsEmpty;

// The lines that add one highlighted location in the locations menu.
std::string AddLocation(const std::string& latitude, const std::string& longitude, const std::string& comment) {
    return "key A\nkey N\nline " + latitude + "\nline " + longitude + "\nkey C\nline " + comment + "\n";
}

struct RoundTrip {
    const char* name;
    std::string steps;               // from the change menu back to the change menu
    std::vector<std::string> shown;  // texts the menus must show, before and after the restart
};

std::vector<RoundTrip> RoundTrips(Program program) {
    const bool vga = program == Program::Gvv30;
    // The VGA forms stop short of 80 N and 70 S, the CGA forms take the limits themselves.
    const std::string north = vga ? "79.9,59" : "80,59", south = vga ? "-69.9,59" : "-70,59";
    const std::string northShown = vga ? "79.9 deg  59 min" : "80 deg  59 min";
    const std::string southShown = vga ? "-69.9 deg  59 min" : "-70 deg  59 min";
    // Ten locations, the most the list holds: every end of both coordinates,
    // a "-0" on either, the longest and the empty comment.
    std::string locations = "key I\n" + AddLocation(north, "-180,59", "ABCDEFGHIJKLMNO") +
                            AddLocation(south, "180,59", "") + AddLocation("-0,30", "-0,15", "near zero") +
                            AddLocation("0,0", "180,30", "date line") + AddLocation("-0,0", "-180,0", "minus nought") +
                            AddLocation("12.5,30.5", "-0,59", "fractions");
    for (int i = 7; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        locations += AddLocation(n + ",0", n + ",0", "filler " + n);
    }
    locations += "key R\n";
    const std::string zoneFinder = "key C\nwait 5\n";  // the finder shows each zone for a moment
    return {
        {"north and east ends",
         "key L\nkey N\nline " + north + "\nline -180,59\n" + zoneFinder +
             "key Z\nline 23.99\nkey S\nline d\nkey D\nline 12,31,3000\nkey T\nline 23,59\n" + locations,
         {northShown, "-180 deg  59 min", "23.99", "DAYLIGHT SAVINGS", "12/31/3000", "23:59", "ABCDEFGHIJKLMNO",
          "180 deg 30 min", "filler 10"}},
        {"south and west ends",
         "key L\nkey N\nline " + south + "\nline 180,59\n" + zoneFinder +
             "key Z\nline 0\nkey S\nline s\nkey D\nline 1,1,0\nkey T\nline 0,0\n",
         {southShown, "180 deg  59 min", "STANDARD", " 1/ 1/   0", " 0: 0", "NONE"}},
        {"the issue's 180,30 and a minus nought",
         "key L\nkey N\nline -0,0\nline 180,30\n" + zoneFinder + "key Z\nline 23.5\n" +
             "key I\n" + AddLocation("-0,30", "-180,59", "x") + "key R\n",
         {"-0 deg  0 min", "180 deg  30 min", "23.5", "-0 deg   30 min"}},
    };
}

void CheckRoundTrips(Program program) {
    const std::string show = "dump change\nkey I\ndump locations\nkey R\n";
    for (const RoundTrip& c : RoundTrips(program)) {
        SCOPED_TRACE(c.name);
        const FormRun typed = RunForms(program, c.steps + show);
        ASSERT_EQ(typed.result.exitStatus, 0) << typed.result.errors;
        FormFixture saved;
        saved.settings = typed.settings;
        saved.locations = typed.locations;
        const FormRun again = RunForms(program, show, saved);
        ASSERT_EQ(again.result.exitStatus, 0) << again.result.errors << "\nsettings: " << typed.settings
                                              << "locations: " << typed.locations;
        EXPECT_THAT(again.result.errors, IsEmpty());
        for (const char* dump : {"change", "locations"}) {
            ASSERT_TRUE(typed.dumps.count(dump) && again.dumps.count(dump)) << dump;
            EXPECT_EQ(again.dumps.at(dump), typed.dumps.at(dump)) << dump;
        }
        for (const std::string& text : c.shown)
            EXPECT_TRUE(again.Shows("change", text) || again.Shows("locations", text)) << text;
    }
}

TEST(SettingsRoundTrip, VgaLoadsEveryBoundaryValueItsFormsAccept) { CheckRoundTrips(Program::Gvv30); }
TEST(SettingsRoundTrip, CgaLoadsEveryBoundaryValueItsFormsAccept) { CheckRoundTrips(Program::Gvc30); }

}  // namespace
