// Overlays of the turned map: city dots with their wrap, highlighted
// locations, the date bar and the Sun, Moon and analemma positions.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "vga/map_overlays.h"
#include "vga/map_rotation.h"
#include "vga/map_sky.h"
#include "vga/projection.h"
#include "vga_test_screen.h"

namespace {
MapRotation RotationWithCut(int cut) {
    MapRotation r;
    r.cutColumn = static_cast<int16_t>(cut);
    r.dateLineColumn = static_cast<int16_t>(701 - cut);
    return r;
}
}  // namespace

TEST(TurnedOverlays, CityDotsWrapAroundTheRightEdge) {
    struct Case {
        int cut, x, y;
        const char* city;
    };
    const Case cases[] = {
        {63, 350, 179, "London: 413 - 63"},
        {630, 639, 346, "Auckland: 693 - 630 = 63, plus 576"},
        {350, 639, 179, "London at Greenwich midnight: 63 is left of 64, plus 576"},
        {638, 7 + 576, 348, "Melbourne: 645 - 638 = 7, plus 576"},
        {100, 545, 348, "Melbourne: 645 - 100"},
        {300, 113, 179, "London: 113 stays"},
    };
    for (const auto& c : cases) {
        VgaTestScreen s;
        DrawCities(s.draw(), RotationWithCut(c.cut));
        EXPECT_EQ(s.draw().Pixel(c.x, c.y), 8) << c.city;
    }
    VgaTestScreen s;
    DrawCities(s.draw(), RotationWithCut(63));
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(s.draw().Pixel(x, y), 0) << "no dot left of column 64: " << x << ',' << y;
}

TEST(TurnedOverlays, HighlightedLocationsAreCrossesAtTheirTurnedColumns) {
    ProgramState state;
    state.highlighted.locationCount = 2;
    state.highlighted.locations[1] = {51.5f, 0.0f, "London"};
    state.highlighted.locations[2] = {0.0f, 180.0f, "Date line"};
    VgaTestScreen s;
    DrawHighlightedLocations(s.draw(), state.highlighted, RotationWithCut(638));
    const int londonX = 413 - 638 + 576, londonY = LatitudeToY(51.5f);
    for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(s.draw().Pixel(londonX + dx, londonY + dy), 8) << dx << ',' << dy;
    EXPECT_EQ(s.draw().Pixel(londonX + 1, londonY + 1), 0);
    EXPECT_EQ(s.draw().Pixel(63, 280), 8);  // longitude 180 with cut 638: -513 moved to 63
    EXPECT_EQ(s.draw().Pixel(64, 280), 8);
}

TEST(TurnedOverlays, SunStandsAtTheApparentNoonColumnAndItsDeclination) {
    struct Case {
        float declinationDeg, eotHours;
    };
    for (const Case& c : {Case{23.44f, -0.03f}, Case{-23.44f, 0.04f}, Case{0.2f, -0.125f}}) {
        MapSky sky;
        sky.sunDeclinationDeg = c.declinationDeg;
        sky.equationOfTimeHours = c.eotHours;
        sky.moonDeclinationDeg = -60;  // out of the Sun's way
        sky.moonRightAscensionHours = 6;
        VgaTestScreen s;
        DrawSunMoonAnalemma(s.draw(), sky);
        const int x = static_cast<int>(HoursToX(12 - c.eotHours) + 0.5f), y = LatitudeToY(c.declinationDeg);
        // The disc around the centre, and the rays at (x + 3, y - 5) and (x - 2, y + 5).
        for (int dx = -2; dx <= 3; ++dx) EXPECT_EQ(s.draw().Pixel(x + dx, y), 8) << c.declinationDeg << ' ' << dx;
        EXPECT_EQ(s.draw().Pixel(x + 3, y - 5), 8) << c.declinationDeg;
        EXPECT_EQ(s.draw().Pixel(x - 2, y + 5), 8) << c.declinationDeg;
        EXPECT_EQ(s.draw().Pixel(x, y - 4), 0) << c.declinationDeg;
    }
}

TEST(TurnedOverlays, MoonStandsOffTheSunByTheDifferenceOfRightAscensions) {
    MapSky sky;
    sky.sunRightAscensionHours = 23;
    sky.moonRightAscensionHours = 1;  // two hours east of the Sun: 12 + 2 = 14
    sky.moonDeclinationDeg = 10;
    sky.moonAgeDays = 14.8f;  // full disc
    sky.sunDeclinationDeg = -20;
    VgaTestScreen s;
    DrawSunMoonAnalemma(s.draw(), sky);
    EXPECT_EQ(s.draw().Pixel(HoursToX(14), LatitudeToY(10)), 8);
    EXPECT_EQ(s.draw().Pixel(HoursToX(14) + 4, LatitudeToY(10)), 8);
    // The analemma's first point: 351 + 0.4 x -1.9 rounded, at declination 23.4.
    EXPECT_EQ(s.draw().Pixel(350, LatitudeToY(23.4f)), 8);
}

TEST(TurnedOverlays, DateBarMarksTheEarlierDateWestOfMidnight) {
    ProgramState state;
    state.clock.hour = 10;
    state.clock.minute = 15;                     // below 30: local midnight boundary at HoursToX(23.75) = 633
    const MapRotation r = RotationWithCut(400);  // date line at column 301
    VgaTestScreen s;
    DrawDateBar(s.draw(), state.clock, state.observer, r);
    EXPECT_EQ(s.draw().Pixel(100, 22), 15);  // later date west of the date line
    EXPECT_EQ(s.draw().Pixel(100, 5), 0);
    EXPECT_EQ(s.draw().Pixel(400, 5), 15);  // earlier date from the date line to midnight
    EXPECT_EQ(s.draw().Pixel(400, 22), 0);
    EXPECT_EQ(s.draw().Pixel(635, 22), 15);  // later date again past midnight
    // A fractional zone: the Greenwich minute decides (local 10:15 in zone 23.5 is 09:45 GMT).
    state.observer.zone = 23.5f;
    VgaTestScreen f;
    DrawDateBar(f.draw(), state.clock, state.observer, r);
    // Minute 45: the midnight boundary at HoursToX(0.25) = 69, the earlier date west of it.
    EXPECT_EQ(f.draw().Pixel(65, 5), 15);
    EXPECT_EQ(f.draw().Pixel(100, 5), 0);
    EXPECT_EQ(f.draw().Pixel(100, 22), 15);
}
