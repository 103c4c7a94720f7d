// The map projection: the worked rows and columns and the map frame.
#include "vga/projection.h"

#include <gtest/gtest.h>

// Pins the projection to worked numbers: latitudes to rows that shrink northward, hours and
// longitudes to columns, and the frame to the rows of 80 and -70 degrees and the columns of hours
// 0 and 24.
TEST(Projection, LatitudeRowsMatchTheWorkedValues) {
    struct Case {
        float phiDeg;
        int16_t row;
    };
    const Case cases[] = {{80, 47}, {0, 280}, {-70, 446}};
    for (const auto& c : cases) EXPECT_EQ(LatitudeToY(c.phiDeg), c.row) << c.phiDeg;
}

TEST(Projection, LatitudeRowsFallMonotonicallyNorthward) {
    int16_t previous = LatitudeToY(-70);
    // Steps of 0.5 are exact in a float, so the loop does reach 80.
    for (float phi = -69.5f; phi <= 80.0f; phi += 0.5f) {
        const int16_t row = LatitudeToY(phi);
        EXPECT_LE(row, previous) << phi;
        previous = row;
    }
}

TEST(Projection, HourAndLongitudeColumnsMatchTheWorkedValues) {
    EXPECT_FLOAT_EQ(HoursToX(0), 63);
    EXPECT_FLOAT_EQ(HoursToX(12), 351);
    EXPECT_FLOAT_EQ(HoursToX(24), 639);
    EXPECT_FLOAT_EQ(HoursToX(0.1f), 65.4f);  // not rounded
    struct Case {
        float lambdaDeg;
        int16_t column;
    };
    // West is positive and a degree is 1.6 columns: 90 gives 351 - 144 = 207. The last two pairs
    // fall on halves, which go up: 350.5 to 351 and 351.5 to 352.
    const Case cases[] = {{180, 63}, {0, 351}, {-180, 639}, {90, 207}, {-90, 495}, {0.3125f, 351}, {-0.3125f, 352}};
    for (const auto& c : cases) EXPECT_EQ(LongitudeToX(c.lambdaDeg), c.column) << c.lambdaDeg;
}

TEST(Projection, MapFrameSpansTheWorld) {
    const MapFrame frame = ComputeMapFrame();
    EXPECT_EQ(frame.top, 47);
    EXPECT_EQ(frame.bottom, 446);
    EXPECT_EQ(frame.left, 63);
    EXPECT_EQ(frame.right, 639);
}
