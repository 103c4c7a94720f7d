// The turning of the map: the mean Sun's hour angle, the date-line column and
// the cut, and the turned column of a longitude.
#include "vga/map_rotation.h"

#include <gtest/gtest.h>

TEST(MapRotation, CutFollowsTheMeanSunsHourAngle) {
    struct Case {
        int16_t hour, minute;
        float dst, zone;
        int16_t dateLine, cut;
    };
    // clang-format off
    const Case cases[] = {
        {12, 0, 0, 0, 63, 638},    // Greenwich noon: G = 0, the image unturned
        {12, 7, 0, 0, 65, 636},    // G just under 1/8: cut 636, pieces C and D empty
        {12, 8, 0, 0, 66, 635},
        {11, 59, 0, 0, 638, 63},   // G just below 24: piece A one column wide
        {7, 0, 0, 5, 63, 638},     // New York at 7 standard time is Greenwich noon
        {8, 0, 1, 5, 63, 638},     // and at 8 daylight time
        {0, 0, 0, 0, 351, 350},    // Greenwich midnight: G = 12
        {18, 30, 0, 23.5f, 207, 494},  // G = 30 - 24 = 6
    };
    // clang-format on
    for (const auto& c : cases) {
        const MapRotation r = ComputeMapRotation(c.hour, c.minute, c.dst, c.zone);
        EXPECT_EQ(r.dateLineColumn, c.dateLine) << c.hour << ':' << c.minute << " zone " << c.zone;
        EXPECT_EQ(r.cutColumn, c.cut) << c.hour << ':' << c.minute << " zone " << c.zone;
        EXPECT_GE(r.meanSunHourAngle, 0.0f);
        EXPECT_LT(r.meanSunHourAngle, 24.0f);
    }
}

TEST(MapRotation, TurnedLongitudeColumnWrapsIntoTheMap) {
    MapRotation r;
    r.cutColumn = 638;
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(180, r), 63);   // 125 - 638 = -513, moved to 63
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(-180, r), 63);  // 701 - 638
    r.cutColumn = 63;
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(-180, r), 638);
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(0, r), 350);
    r.cutColumn = 350;  // Greenwich midnight: Greenwich at column 63
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(0, r), 63);
    EXPECT_FLOAT_EQ(TurnedLongitudeColumn(0.5f, r), 638.2f);
}
