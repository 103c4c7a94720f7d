// The system's time zone as a place: its name from TZ, the /etc/localtime
// link or /etc/timezone, its position from the zone tables, its standard
// offset from the rule at the end of its TZif file. Fake trees stand for the
// system, so nothing here depends on the machine's own zone or tzdata.
#include "platform/system_zone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tzif_offsets.h"
#include "support/file_fixtures.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The hours are east of Greenwich while a POSIX rule counts west, so signs turn: NST3:30 becomes
// -3.5. A daylight name without an offset means one hour ahead of standard (-3.5 to -2.5), an
// explicit offset replaces that hour (GMT0 gives 0), and a rule without a daylight name reports
// its standard offset twice.
TEST(SystemZone, PosixRulesGiveTheStandardAndDaylightOffsets) {
    struct Case {
        const char* rule;
        bool valid;
        double standardHours, daylightHours;
    };
    // clang-format off
    const Case cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3",                    true, 1,     2},
        {"IST-5:30",                                      true, 5.5,   5.5},
        {"NST3:30NDT,M3.2.0,M11.1.0",                     true, -3.5,  -2.5},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",  true, 12.75, 13.75},
        {"IST-1GMT0,M10.5.0,M3.5.0/1",                    true, 1,     0},  // daylight time behind standard
        {"<-03>3",                                        true, -3,    -3},
        {"<+0545>-5:45",                                  true, 5.75,  5.75},
        {"UTC0",                                          true, 0,     0},
        {"EST5EDT4,M3.2.0,M11.1.0",                       true, -5,    -4},
        {"LMT+0:17:30",                                   true, -17.5 / 60, -17.5 / 60},
        {"",                                              false, 0, 0},
        {"CET",                                           false, 0, 0},  // no offset
        {"C-1",                                           false, 0, 0},  // a name of two letters
        {"<+1>-1",                                        false, 0, 0},
        {"CET-1:60",                                      false, 0, 0},
        {"CET-99",                                        false, 0, 0},
        {"CET-1 CEST",                                    false, 0, 0},
        {"CET-1CEST-2x",                                  false, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<ZoneRuleOffsets> offsets = PosixRuleOffsets(c.rule);
        ASSERT_EQ(offsets.has_value(), c.valid) << '"' << c.rule << '"';
        // Validity already agrees here, so an empty result is a rule that had to be refused and
        // has no offsets to compare.
        if (!offsets) continue;
        EXPECT_NEAR(offsets->standardHours, c.standardHours, 1e-9) << c.rule;
        EXPECT_NEAR(offsets->daylightHours, c.daylightHours, 1e-9) << c.rule;
    }
}

// A TZif file of version 2 without transitions: the two headers, then the
// footer with the rule.
std::string TzifWithRule(const std::string& rule, char version = '2') {
    std::string header = "TZif";
    header += version;
    // A TZif header is 44 bytes long and ends in its counts. Zero bytes leave those counts at 0,
    // so no data block follows and the next part can come at once. With UTC0 the file is 44 + 44 +
    // 1 + 4 + 1 = 94 bytes.
    header.resize(44, '\0');
    return header + header + "\n" + rule + "\n";
}

TEST(SystemZone, OnlyATzifFileOfVersion2OrLaterHasARule) {
    EXPECT_TRUE(TzifRuleOffsets(TzifWithRule("CET-1CEST,M3.5.0,M10.5.0/3")));
    EXPECT_TRUE(TzifRuleOffsets(TzifWithRule("UTC0", '4')));
    EXPECT_FALSE(TzifRuleOffsets(TzifWithRule("UTC0", '\0'))) << "version 1 has no footer";
    EXPECT_FALSE(TzifRuleOffsets("TZif2\nUTC0\n")) << "too short for its header";
    std::string noFooterEnd = TzifWithRule("UTC0");
    // The rule stands between two newlines. Without the closing one the footer is cut off, and its
    // rule must not be used.
    noFooterEnd.pop_back();
    EXPECT_FALSE(TzifRuleOffsets(noFooterEnd));
    std::string notTzif = TzifWithRule("UTC0");
    notTzif[0] = 'X';
    EXPECT_FALSE(TzifRuleOffsets(notTzif));
}

// A system's root with the tzdata files of a few zones: their TZif files
// (rules as tzdata 2025 has them), zone1970.tab, zone.tab and one link of
// tzdata.zi. Europe/Paris is in the tables without a file.
class FakeSystem {
public:
    FakeSystem() {
        // Asia/Calcutta has a file but no row in either table, so its position can only come
        // through the link in tzdata.zi. Etc/UTC has a file but neither row nor link: an offset
        // without a position.
        for (const auto& [name, rule] : {std::pair<std::string, std::string>{"Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         {"Asia/Kolkata", "IST-5:30"},
                                         {"Asia/Calcutta", "IST-5:30"},
                                         {"America/St_Johns", "NST3:30NDT,M3.2.0,M11.1.0"},
                                         {"America/New_York", "EST5EDT,M3.2.0,M11.1.0"},
                                         {"Pacific/Chatham", "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45"},
                                         {"Europe/Dublin", "IST-1GMT0,M10.5.0,M3.5.0/1"},
                                         {"Europe/Oslo", "CET-1CEST,M3.5.0,M10.5.0/3"},
                                         {"Etc/UTC", "UTC0"}}) {
            fs::create_directories((Zoneinfo() / name).parent_path());
            WriteFile(Zoneinfo() / name, TzifWithRule(rule));
        }
        // Coordinates are degrees and minutes, with seconds where there are more digits, north and
        // east positive: +404251-0740023 is 40 degrees 42' 51" north, 74 degrees 0' 23" west. The
        // code NO stands in the Berlin row, but the name Europe/Oslo is only in zone.tab.
        WriteFile(Zoneinfo() / "zone1970.tab",
                  "# tzdb timezone descriptions\n"
                  "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                  "FR,MC\t+4852+00220\tEurope/Paris\n"
                  "IN\t+2232+08822\tAsia/Kolkata\n"
                  "CA\t+4734-05243\tAmerica/St_Johns\tNewfoundland, Labrador (SE)\n"
                  "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                  "NZ\t-4357-17633\tPacific/Chatham\tChatham Islands\n"
                  "IE\t+5320-00615\tEurope/Dublin\n");
        WriteFile(Zoneinfo() / "zone.tab", "NO\t+5955+01045\tEurope/Oslo\n");
        // An L line gives the target first and the alias second, so Asia/Calcutta leads to the row
        // of Asia/Kolkata.
        WriteFile(Zoneinfo() / "tzdata.zi", "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\nL Asia/Kolkata Asia/Calcutta\n");
        fs::create_directories(m_dir.Root() / "etc");
    }
    const fs::path& Root() const { return m_dir.Root(); }
    fs::path Zoneinfo() const { return m_dir.Root() / "usr" / "share" / "zoneinfo"; }
    // The target is stored as given, without the fake root in front. Followed by the operating
    // system, an absolute one would lead to the machine's own zoneinfo, so the lookup has to read
    // the link's text and apply it below Root(). A second call on the same system throws, because
    // the link already exists.
    void LinkLocaltime(const std::string& target) const { fs::create_symlink(target, Root() / "etc" / "localtime"); }
    void WriteTimezone(const std::string& name) const { WriteFile(Root() / "etc" / "timezone", name + "\n"); }

private:
    TempDir m_dir;
};

// Longitude is positive to the west, the reverse of the tables, and zone is the standard offset in
// hours west, wrapped into one day: 1 hour east is 23, 12.75 east is 11.25, 3.5 west stays 3.5.
// Daylight saving shows in the flag alone and leaves zone unchanged.
struct Expected {
    float latitude, longitude, zone;
    bool daylightSaving;
};

void ExpectPlace(const std::optional<CommandLinePlace>& place, const std::optional<Expected>& expected,
                 const std::string& what) {
    // A failed ASSERT leaves just this helper, so the caller's remaining cases still run; what
    // tells them apart in the output.
    ASSERT_EQ(place.has_value(), expected.has_value()) << what;
    if (!place) return;
    // 1e-4 degrees is about a third of an arc second, fine enough to notice if the seconds of New
    // York's position were dropped (51" is 0.014 degrees).
    EXPECT_NEAR(place->latitude, expected->latitude, 1e-4) << what;
    EXPECT_NEAR(place->longitude, expected->longitude, 1e-4) << what;
    EXPECT_FLOAT_EQ(place->zone, expected->zone) << what;
    EXPECT_EQ(place->daylightSaving, expected->daylightSaving) << what;
}

const Expected Berlin{52.5f, -(13 + 22 / 60.0f), 23, false};

// The local offset is the one in force now, and comparing it with the zone's standard offset
// decides daylight saving: St. John's at -2.5 against -3.5 is daylight time, at -3.5 it is not.
// Dublin's rule calls its summer time standard, yet the smaller offset has to count as standard
// here, so 0 gives false and 1 gives true, both with zone 0.
TEST(SystemZone, TheZoneNamedByTzGivesItsPlaceZoneAndDaylightSaving) {
    const FakeSystem system;
    struct Case {
        const char* tz;
        double localOffsetHours;
        std::optional<Expected> place;
    };
    // clang-format off
    const Case cases[] = {
        {"Europe/Berlin",     1,     Berlin},
        {"Europe/Berlin",     2,     Expected{52.5f, -(13 + 22 / 60.0f), 23, true}},
        {":Europe/Berlin",    1,     Berlin},
        {"/usr/share/zoneinfo/Europe/Berlin", 1, Berlin},
        {"Asia/Kolkata",      5.5,   Expected{22 + 32 / 60.0f, -(88 + 22 / 60.0f), 18.5f, false}},
        {"Asia/Calcutta",     5.5,   Expected{22 + 32 / 60.0f, -(88 + 22 / 60.0f), 18.5f, false}},  // an old name
        {"America/St_Johns",  -2.5,  Expected{47 + 34 / 60.0f, 52 + 43 / 60.0f, 3.5f, true}},
        {"America/St_Johns",  -3.5,  Expected{47 + 34 / 60.0f, 52 + 43 / 60.0f, 3.5f, false}},
        {"America/New_York",  -5,    Expected{40 + 42 / 60.0f + 51 / 3600.0f, 74 + 23 / 3600.0f, 5, false}},
        {"Pacific/Chatham",   13.75, Expected{-(43 + 57 / 60.0f), 176 + 33 / 60.0f, 11.25f, true}},
        {"Europe/Dublin",     0,     Expected{53 + 20 / 60.0f, 6 + 15 / 60.0f, 0, false}},  // winter is standard
        {"Europe/Dublin",     1,     Expected{53 + 20 / 60.0f, 6 + 15 / 60.0f, 0, true}},
        {"Europe/Oslo",       1,     Expected{59 + 55 / 60.0f, -(10 + 45 / 60.0f), 23, false}},  // zone.tab only
        {"UTC",               0,     std::nullopt},
        {"Etc/UTC",           0,     std::nullopt},
        {"",                  0,     std::nullopt},
        {"Mars/Olympus_Mons", 0,     std::nullopt},
        {"Europe/Paris",      1,     std::nullopt},  // no TZif file
        {"CET-1CEST",         1,     std::nullopt},  // a rule, not a name
        {"../../etc/passwd",  0,     std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        ExpectPlace(SystemZonePlace(system.Root(), std::string(c.tz), c.localOffsetHours * 3600), c.place,
                    std::string("TZ=") + c.tz);
}

// A nullopt for the second argument means that TZ is not set. Where several sources are present
// they name different zones, so the result shows which one was used.
TEST(SystemZone, WithoutTzTheLocaltimeLinkThenEtcTimezoneNameTheZone) {
    {
        const FakeSystem system;
        system.LinkLocaltime("/usr/share/zoneinfo/Europe/Berlin");
        system.WriteTimezone("Asia/Kolkata");
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 3600), Berlin, "absolute link");
        ExpectPlace(SystemZonePlace(system.Root(), std::string("Asia/Kolkata"), 5.5 * 3600),
                    Expected{22 + 32 / 60.0f, -(88 + 22 / 60.0f), 18.5f, false}, "TZ before the link");
    }
    {
        const FakeSystem system;
        // The fake tree has no posix directory, so this target does not exist as written. The
        // place is found only if posix/ is dropped from the name, leaving Europe/Berlin, which has
        // a file.
        system.LinkLocaltime("../usr/share/zoneinfo/posix/Europe/Berlin");
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 3600), Berlin, "relative link into posix/");
    }
    {
        const FakeSystem system;
        system.WriteTimezone("Pacific/Chatham");
        // 13.75 hours is one more than Chatham's standard 12.75, hence daylight saving, while zone
        // stays 24 - 12.75 = 11.25.
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 13.75 * 3600),
                    Expected{-(43 + 57 / 60.0f), 176 + 33 / 60.0f, 11.25f, true}, "/etc/timezone");
    }
    {
        const FakeSystem system;
        system.LinkLocaltime("/usr/share/zoneinfo/Etc/UTC");
        system.WriteTimezone("Europe/Berlin");
        // The link settles the zone even when that zone has no position; falling back to
        // /etc/timezone would wrongly give Berlin.
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 0), std::nullopt, "link to UTC");
    }
    {
        // A dangling link: the system runs on UTC, and so do the programs.
        const FakeSystem system;
        system.LinkLocaltime("/usr/share/zoneinfo/Europe/Paris");
        // Berlin would be a complete answer, so an empty result proves that /etc/timezone is not
        // consulted while a link exists, even a broken one.
        system.WriteTimezone("Europe/Berlin");
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 0), std::nullopt, "dangling link");
    }
    {
        const FakeSystem system;
        ExpectPlace(SystemZonePlace(system.Root(), std::nullopt, 0), std::nullopt, "neither link nor /etc/timezone");
    }
}

TEST(SystemZone, AnUnreadableTableOrTzifFileGivesNoPlace) {
    const FakeSystem system;
    WriteFile(system.Zoneinfo() / "Asia" / "Kolkata", TzifWithRule("IST-5:30", '\0'));
    fs::remove(system.Zoneinfo() / "zone1970.tab");
    ExpectPlace(SystemZonePlace(system.Root(), std::string("Asia/Kolkata"), 5.5 * 3600), std::nullopt, "TZif version 1");
    // Berlin's TZif file is still intact, but its only row went with the removed table, so there
    // is an offset and no position.
    ExpectPlace(SystemZonePlace(system.Root(), std::string("Europe/Berlin"), 3600), std::nullopt, "no zone1970.tab");
    // One missing table must not stop the search: Oslo's row is in the other one.
    ExpectPlace(SystemZonePlace(system.Root(), std::string("Europe/Oslo"), 3600),
                Expected{59 + 55 / 60.0f, -(10 + 45 / 60.0f), 23, false}, "zone.tab still read");
}

}  // namespace
