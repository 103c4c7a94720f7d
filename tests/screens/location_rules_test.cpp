// How the highlighted locations menu forms, lists and deletes locations.
#include "screens/location_rules.h"

#include <gtest/gtest.h>

// The sign of the degrees covers the minutes as well: -26 and 8 give -(26 + 8/60) = -26.133333,
// not -25.866667. With -0 the number cannot show its sign in a comparison with zero, so the third
// argument of TypedAngleOf carries it.
TEST(NewLocation, FollowsTheSignRuleOfTheObserversPosition) {
    struct Case {
        TypedPosition position;
        float latitude, longitude;
    };
    const Case cases[] = {
        {{TypedAngleOf(41, 30), TypedAngleOf(81, 42)}, 41.5f, 81.7f},
        {{TypedAngleOf(-26, 8), TypedAngleOf(-116, 4)}, -26.133333f, -116.066667f},
        // a typed "-0" keeps its sign
        {{TypedAngleOf(-0.0f, 13, true), TypedAngleOf(-0.0f, 30, true)}, -0.216667f, -0.5f},
        {{TypedAngleOf(0, 13), TypedAngleOf(0, 30)}, 0.216667f, 0.5f},
    };
    for (const Case& c : cases) {
        const HighlightedLocation l = NewLocation(Edition::Cga, c.position, "X");
        EXPECT_NEAR(l.latitude, c.latitude, 1e-5) << c.position.latitude.degrees;
        EXPECT_NEAR(l.longitude, c.longitude, 1e-5) << c.position.longitude.degrees;
    }
}

// "Paris" gets ten spaces in VGA, and an empty comment becomes fifteen.
TEST(NewLocation, VgaPadsTheCommentToFifteenAndCgaKeepsItAsTyped) {
    EXPECT_EQ(NewLocation(Edition::Vga, {}, "Paris").comment, "Paris          ");
    EXPECT_EQ(NewLocation(Edition::Cga, {}, "Paris").comment, "Paris");
    EXPECT_EQ(NewLocation(Edition::Vga, {}, "").comment, std::string(15, ' '));
}

// Minutes that round to 60 carry into the degrees: 79.999 has 0.999 * 60 = 59.94 minutes and is
// listed as 80, 0. The sign is a field of its own, because -0.216667 has 0 degrees, which could
// not carry a minus.
TEST(ListedAngle, ShowsTheDegreesAndMinutesAsEntered) {
    struct Case {
        float value;
        bool negative;
        float degrees, minutes;
    };
    // clang-format off
    const Case cases[] = {
        {41.5f, false, 41, 30},      {81.7f, false, 81, 42},         {-26.133333f, true, 26, 8},
        {-116.066667f, true, 116, 4}, {-0.216667f, true, 0, 13},      {0.0f, false, 0, 0},
        {79.999f, false, 80, 0},     {-69.9999f, true, 70, 0},        {180.983333f, false, 180, 59},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ListedAngle a = ListedAngleOf(c.value);
        EXPECT_EQ(a.negative, c.negative) << c.value;
        EXPECT_EQ(a.degrees, c.degrees) << c.value;
        EXPECT_EQ(a.minutes, c.minutes) << c.value;
    }
}

// Fifteen characters pass and sixteen do not. The quote and tab cases are only eight characters
// long, so it is the character that is refused and not the length.
TEST(CommentRule, AcceptsFifteenPlainCharactersAtMost) {
    EXPECT_EQ(CheckComment(""), CommentProblem::None);
    EXPECT_EQ(CheckComment("123456789012345"), CommentProblem::None);
    EXPECT_EQ(CheckComment("1234567890123456"), CommentProblem::TooLong);
    EXPECT_EQ(CheckComment("say \"hi\""), CommentProblem::Unstorable);
    EXPECT_EQ(CheckComment("tab\there"), CommentProblem::Unstorable);
    EXPECT_EQ(CheckComment(std::string(500, 'x')), CommentProblem::TooLong);
}

// With three locations "3.99" still deletes the third, while "4" and "0.5" delete nothing. 65538
// is 65536 + 2, so a number cut to 16 bits before the comparison would wrongly delete location 2.
// Trailing text is ignored, as in "2 west", and an empty list refuses even "1".
TEST(DeleteRule, ComparesTheTypedNumberAsARealBeforeCuttingIt) {
    struct Case {
        const char* text;
        int count;
        std::optional<int> deleted;
    };
    // clang-format off
    const Case cases[] = {
        {"2", 3, 2},         {"2.9", 3, 2},          {"3", 3, 3},          {"3.99", 3, 3},
        {"4", 3, {}},        {"0", 3, {}},           {"0.5", 3, {}},       {"-1", 3, {}},
        {"99999", 3, {}},    {"1e9", 10, {}},        {"1e30", 10, {}},     {"nan", 3, {}},
        {"x", 3, {}},        {"", 3, {}},            {"1", 0, {}},         {"10", 10, 10},
        {"2 west", 3, 2},    {"65538", 3, {}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(LocationToDelete(c.text, c.count), c.deleted) << '"' << c.text << '"';
}
