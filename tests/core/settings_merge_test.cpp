// The merge of one copy's changes into the settings as another copy saved
// them: each setting from the copy that changed it, locations as set changes.
#include "core/settings_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each field is derived from the comment, so equal comments give equal records: "MINE1" becomes
// latitude 5 (its length) and longitude 77 (the code of 'M'). A test can then describe a whole
// record by its comment.
HighlightedLocation Place(const std::string& comment) {
    return {static_cast<float>(comment.size()), static_cast<float>(comment[0]), comment};
}

// Locations are counted from 1. The count is raised before it is used as the index, so the first
// record lands in place 1 and place 0 keeps its default.
HighlightedLocations ListOf(const std::vector<std::string>& comments) {
    HighlightedLocations list;
    for (const std::string& comment : comments) list.locations[++list.locationCount] = Place(comment);
    return list;
}

// Returns the counted comments in order, and on the way checks that the places after the count
// equal a default record. A merge that shortens a list must therefore clear what it leaves behind,
// not just lower the count.
std::vector<std::string> CommentsOf(const HighlightedLocations& list) {
    std::vector<std::string> comments;
    for (int i = 1; i <= MaxLocations; ++i) {
        if (i <= list.locationCount)
            comments.push_back(list.locations[i].comment);
        else
            EXPECT_EQ(list.locations[i], HighlightedLocation{}) << "place " << i << " is not cleared";
    }
    return comments;
}

// The base that both copies start from. Degrees and minutes agree with the decimals: 41 + 30/60 =
// 41.5 and 81 + 42/60 = 81.7. Fields not set here keep their defaults.
KeptSettings Cleveland() {
    KeptSettings kept;
    kept.latitude = {41, 30, false, 41.5f};
    kept.longitude = {81, 42, false, 81.7f};
    kept.zone = 5;
    kept.mapOptions = {1, 8, 1, 1, 0};
    kept.highlighted = ListOf({"Greenwich"});
    return kept;
}

TEST(SettingsMerge, EachSettingComesFromTheCopyThatChangedItAndThisCopyWinsWhereBothDid) {
    struct Case {
        const char* what;
        void (*mine)(KeptSettings&);
        void (*other)(KeptSettings&);  // what another copy saved meanwhile
        void (*expected)(KeptSettings&);
    };
    // The expected change is applied to the base too, so a setting that a case does not mention
    // must come out as it was in the base.
    const Case cases[] = {
        {"nobody changed anything", [](KeptSettings&) {}, [](KeptSettings&) {}, [](KeptSettings&) {}},
        {"the other copy's zone stays when this copy changed nothing", [](KeptSettings&) {},
         [](KeptSettings& k) { k.zone = 7; }, [](KeptSettings& k) { k.zone = 7; }},
        {"different settings: both kept", [](KeptSettings& k) { k.clockOffsetDays = 0.25; },
         [](KeptSettings& k) { k.zone = 7; },
         [](KeptSettings& k) {
             k.clockOffsetDays = 0.25;
             k.zone = 7;
         }},
        {"the same setting: this copy, the last to save, wins", [](KeptSettings& k) { k.zone = 23; },
         [](KeptSettings& k) { k.zone = 7; }, [](KeptSettings& k) { k.zone = 23; }},
        {"one map option each", [](KeptSettings& k) { k.mapOptions.cities = 0; },
         [](KeptSettings& k) { k.mapOptions.brightness = 15; },
         [](KeptSettings& k) {
             // Map options merge field by field, so both changes survive, while a position is
             // taken as one unit.
             k.mapOptions.cities = 0;
             k.mapOptions.brightness = 15;
         }},
        {"a position goes whole: this copy's latitude does not pair with the other's longitude",
         [](KeptSettings& k) { k.latitude = {-33, 52, false, -33.8667f}; },
         [](KeptSettings& k) { k.longitude = {-151, 12, false, -151.2f}; },
         [](KeptSettings& k) { k.latitude = {-33, 52, false, -33.8667f}; }},
        {"a typed -0 is a change of its own", [](KeptSettings& k) { k.latitude.negativeZero = true; },
         [](KeptSettings& k) { k.dstFlag = 1; },
         [](KeptSettings& k) {
             // Degrees, minutes and decimal stay as they were. The change is seen only if the
             // comparison with the base includes the flag.
             k.latitude.negativeZero = true;
             k.dstFlag = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeptSettings base = Cleveland();
        KeptSettings mine = base, now = base, expected = base;
        c.mine(mine);
        c.other(now);
        c.expected(expected);
        // The base decides who changed what: a setting of this copy that differs from it is taken
        // from this copy, otherwise the one saved meanwhile stands. With base 5, mine 23 and now 7
        // the zone is 23; with mine still 5 it is 7.
        const MergedSettings merged = MergeSettings(base, mine, now);
        EXPECT_EQ(merged.kept.latitude, expected.latitude);
        EXPECT_EQ(merged.kept.longitude, expected.longitude);
        EXPECT_EQ(merged.kept.zone, expected.zone);
        EXPECT_EQ(merged.kept.dstFlag, expected.dstFlag);
        EXPECT_EQ(merged.kept.clockOffsetDays, expected.clockOffsetDays);
        EXPECT_EQ(merged.kept.mapOptions, expected.mapOptions);
        EXPECT_EQ(CommentsOf(merged.kept.highlighted), CommentsOf(expected.highlighted));
        EXPECT_EQ(merged.refusedLocations, 0);
    }
}

TEST(SettingsMerge, LocationsMergeAsAdditionsAndDeletions) {
    using List = std::vector<std::string>;
    struct Case {
        const char* what;
        List base, mine, now, expected;
        int refused;
    };
    // In the case of the moved records, this copy's list lacks C, so C is taken out of {B, C} and
    // B stays, although its place changed: records are matched by content, not by index. In the
    // case beyond ten, eight and THEIRS make nine, MINE1 takes the last place and MINE2 is the one
    // refused. At ten, the deletion has to free its place before the addition is counted, or MINE
    // would be refused.
    const Case cases[] = {
        {"both added one: the other's first, then this copy's", {"A"}, {"A", "MINE"}, {"A", "THEIRS"}, {"A", "THEIRS", "MINE"}, 0},
        {"this copy deleted one the other kept", {"A", "B", "C"}, {"A", "C"}, {"A", "B", "C", "D"}, {"A", "C", "D"}, 0},
        {"both deleted the same one", {"A", "B"}, {"A"}, {"A"}, {"A"}, 0},
        {"this copy deleted one, the other moved the rest up by deleting another", {"A", "B", "C"}, {"A", "B"}, {"B", "C"}, {"B"}, 0},
        {"deleting all takes only what this copy listed", {"A", "B"}, {}, {"A", "B", "NEW"}, {"NEW"}, 0},
        {"deleted, then added again: it moves to the end", {"A", "B"}, {"B", "A"}, {"A", "B"}, {"B", "A"}, 0},
        {"two equal records are two records", {"A"}, {"A", "A"}, {"A", "A"}, {"A", "A", "A"}, 0},
        {"the other's changes come in when this copy changed nothing", {"A", "B"}, {"A", "B"}, {"B", "C"}, {"B", "C"}, 0},
        {"this copy's additions beyond ten are refused, the other's saved ones stay",
         {"1", "2", "3", "4", "5", "6", "7", "8"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "MINE1", "MINE2"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "THEIRS"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "THEIRS", "MINE1"},
         1},
        {"at ten, each deleted one and added one: all fit", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "MINE"}, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "THEIRS"}, {"2", "3", "4", "5", "6", "7", "8", "9", "THEIRS", "MINE"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so the merge has to set it even when nothing is
        // refused.
        int refused = -1;
        const HighlightedLocations merged = MergeLocations(ListOf(c.base), ListOf(c.mine), ListOf(c.now), refused);
        EXPECT_EQ(CommentsOf(merged), c.expected);
        EXPECT_EQ(refused, c.refused);
    }
}

}  // namespace
