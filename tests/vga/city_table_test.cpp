// The city table: windows, order of the tests, mended names and positions,
// and the dots drawn from it.
#include "vga/city_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vga/projection.h"

TEST(CityTable, NamesTheCityWhoseWindowHoldsThePoint) {
    struct Case {
        int t, y;
        std::string_view name;
    };
    // clang-format off
    const Case cases[] = {
        {413, 179, "London, England"},      {412, 178, "London, England"}, {414, 180, "London, England"},
        {415, 179, ""},                     {79, 339, "Sydney, Australia"},
        {243, 181, "Moose Jaw, Canada"},    {245, 182, "Moose Jaw, Canada"}, {244, 183, ""},  // two rows only
        {599, 334, "Perth, Australia"},     {599, 336, ""},
        {278, 208, "Cincinnati, Ohio"},     {279, 210, "Cincinnati, Ohio"},
        {280, 209, ""},  // Cincinnati is two columns wide; its neighbours do not reach here
        {274, 203, "Chicago, Illinois"},    // Chicago's window comes before Gary's
        {273, 203, "Chicago, Illinois"},
        {391, 264, "Conakry, Guinea"},      {461, 283, "Kigali, Rwanda"},
        {434, 264, ""},                     {418, 282, ""},  // where they stood before
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(CityNameAt(c.t, c.y), c.name) << c.t << ',' << c.y;
}

TEST(CityTable, NamesAreSpeltRightAndFitTheirField) {
    // clang-format off
    const std::string_view mended[] = {
        "Detroit, Michigan", "Rapid City, S.D.",   "Edmonton, Canada",  "Glasgow, Scotland",   "Niamey, Niger",
        "Mogadishu, Somalia", "Kinshasa, Zaire",   "Lilongwe, Malawi",  "Windhoek, Namibia",   "Quito, Ecuador",
        "Dar Es Salaam, Tan.", "Bismarck, N. Dakota", "Nouakchott, Maur.", "Leningrad, Russia", "Belgrade, Yugo."};
    // clang-format on
    const auto cities = Cities();
    ASSERT_EQ(cities.size(), 256u);
    for (std::string_view name : mended)
        EXPECT_TRUE(std::any_of(cities.begin(), cities.end(), [&](const CityEntry& c) { return c.name == name; }))
            << name;
    for (const CityEntry& c : cities) EXPECT_LE(c.name.size(), 19u) << c.name;
}

TEST(CityTable, MendedPositionsAgreeWithTheProjection) {
    // Conakry 9 31 N, 13 43 W; Kigali 1 57 S, 30 04 E: u = LongitudeToX + 62.
    EXPECT_EQ(LongitudeToX(13.72f) + 62, 391);
    EXPECT_EQ(LatitudeToY(9.52f), 264);
    EXPECT_EQ(LongitudeToX(-30.06f) + 62, 461);
    EXPECT_EQ(LatitudeToY(-1.95f), 283);
}

TEST(CityTable, DotsFollowTheCitiesWithTheirExceptions) {
    const auto dots = CityDots();
    auto has = [&](int u, int y) {
        return std::any_of(dots.begin(), dots.end(), [&](const CityDot& d) { return d.u == u && d.y == y; });
    };
    EXPECT_EQ(dots.size(), 257u);  // 255 cities (Gary has none) and two unnamed dots
    EXPECT_TRUE(has(413, 179));    // London
    EXPECT_FALSE(has(273, 203));   // Gary
    EXPECT_TRUE(has(244, 182));    // Moose Jaw: lower row
    EXPECT_TRUE(has(599, 335));    // Perth: lower row
    EXPECT_TRUE(has(278, 209));    // Cincinnati: left column
    EXPECT_TRUE(has(645, 348));    // Melbourne 69 + 576
    EXPECT_TRUE(has(655, 339));    // Sydney
    EXPECT_TRUE(has(693, 346));    // Auckland
    EXPECT_TRUE(has(293, 207));
    EXPECT_TRUE(has(271, 226));
    EXPECT_TRUE(has(391, 264));  // Conakry's dot moved with it
    EXPECT_TRUE(has(461, 283));
}
