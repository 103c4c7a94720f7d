// The mouse read-out texts and the look-up column of the city table.
#include "vga/readout_text.h"

#include <gtest/gtest.h>

#include "vga/city_table.h"

TEST(MouseReadout, LatitudeShowsSignDegreesAndRoundedMinutes) {
    struct Case {
        float latitudeDeg;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {51.5f, " Lat:  +51 30 "},
        {-0.5f, " Lat:  - 0 30 "},     // just south of the equator keeps its sign
        {0.0f, " Lat:  + 0  0 "},
        {-33.87f, " Lat:  -33 52 "},
        {9.9999f, " Lat:  +10  0 "},   // minutes rounding to 60 carry into the degrees
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ReadoutLatitudeText(c.latitudeDeg), c.text) << c.latitudeDeg;
}

TEST(MouseReadout, LongitudeInvertsTheTurnOfTheMap) {
    EXPECT_EQ(ReadoutLongitudeText(351, 62), " Lon: +  0  0 ");  // x + cut = 413: Greenwich
    // 258.125 - 0.625 x 704 = -181.875, brought to 178.125 west: 178 08.
    EXPECT_EQ(ReadoutLongitudeText(66, 638), " Lon: +178  8 ");
    // 258.125 - 0.625 x 600 = -116.875: east, shown with "-".
    EXPECT_EQ(ReadoutLongitudeText(300, 300), " Lon: -116 53 ");
    // Just west of Greenwich: 413 - 1 source column = 0.625 W.
    EXPECT_EQ(ReadoutLongitudeText(350, 62), " Lon: +  0 38 ");
}

TEST(MouseReadout, LookupColumnWrapsAroundTheWorldAsOftenAsNeeded) {
    EXPECT_EQ(ReadoutLookupColumn(351, 62), 413);
    EXPECT_EQ(ReadoutLookupColumn(639, 0), 639);
    EXPECT_EQ(ReadoutLookupColumn(638, 638), 1276 - 1152);  // t above 639 twice over
    // Sydney at look-up column 79: reached from far right pointers with a large cut.
    EXPECT_EQ(CityNameAt(ReadoutLookupColumn(593, 638), 339), "Sydney, Australia");  // 1231 - 1152 = 79
    EXPECT_EQ(CityNameAt(ReadoutLookupColumn(244, 0), 181), "Moose Jaw, Canada");
    EXPECT_EQ(CityNameAt(ReadoutLookupColumn(244, 0), 180), "");
    EXPECT_EQ(CityNameAt(ReadoutLookupColumn(600, 0), 335), "Perth, Australia");
    EXPECT_EQ(CityNameAt(ReadoutLookupColumn(270, 9), 210), "Cincinnati, Ohio");
}
