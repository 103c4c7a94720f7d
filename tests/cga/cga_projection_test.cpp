// The CGA projection: the worked rows and columns.
#include "cga/cga_projection.h"

#include <gtest/gtest.h>

TEST(CgaProjection, LatitudeRowsMatchTheWorkedValues) {
    struct Case {
        float phiDeg;
        float row;
    };
    // Rows grow downwards and spread towards the poles: the 45 degrees north of the equator take
    // 35 rows, the 20 from 60 to 80 take 45.
    const Case cases[] = {{80, 18}, {60, 63}, {45, 81}, {0, 116}, {-45, 152}, {-60, 169}, {-70, 186}};
    for (const auto& c : cases) EXPECT_EQ(CgaLatitudeToY(c.phiDeg), c.row) << c.phiDeg;
}

// An hour is 12 columns and a degree 0.8, with west positive and to the left: 174 - 74 * 0.8 =
// 114.8.
TEST(CgaProjection, HourAndLongitudeColumnsMatchTheWorkedValues) {
    EXPECT_FLOAT_EQ(CgaHoursToX(0), 30);
    EXPECT_FLOAT_EQ(CgaHoursToX(12), 174);
    EXPECT_FLOAT_EQ(CgaHoursToX(24), 318);
    EXPECT_FLOAT_EQ(CgaHoursToX(0.5f), 36);
    EXPECT_FLOAT_EQ(CgaLongitudeToX(180), 30);
    EXPECT_FLOAT_EQ(CgaLongitudeToX(0), 174);
    EXPECT_FLOAT_EQ(CgaLongitudeToX(-180), 318);
    EXPECT_FLOAT_EQ(CgaLongitudeToX(74), 114.8f);  // not rounded
}

TEST(CgaProjection, LatitudesBeyondTheFrameAreHeldInsideIt) {
    // Latitudes outside the frame go half a degree inside its edge, not onto it, so 80.01 becomes
    // 79.5 while 80 itself is kept.
    EXPECT_FLOAT_EQ(ClampToCgaFrame(85), 79.5f);
    EXPECT_FLOAT_EQ(ClampToCgaFrame(-89), -69.5f);
    EXPECT_FLOAT_EQ(ClampToCgaFrame(80.01f), 79.5f);
    EXPECT_FLOAT_EQ(ClampToCgaFrame(-70.01f), -69.5f);
    EXPECT_FLOAT_EQ(ClampToCgaFrame(80), 80);  // on the frame's top row
    EXPECT_FLOAT_EQ(ClampToCgaFrame(-70), -70);
    EXPECT_FLOAT_EQ(ClampToCgaFrame(40.7f), 40.7f);
    EXPECT_GT(CgaLatitudeToY(ClampToCgaFrame(90)), CgaFrameTop);
    EXPECT_LT(CgaLatitudeToY(ClampToCgaFrame(-90)), CgaFrameBottom);
}
