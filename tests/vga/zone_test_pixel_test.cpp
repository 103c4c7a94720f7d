// The pixel the zone finder tests stays inside the frame lines.
#include "vga/zone_finder.h"

#include <gtest/gtest.h>

#include "vga/projection.h"

TEST(ZoneTestPixel, StaysInsideTheFrameLines) {
    struct Case {
        float latitudeDeg, longitudeDeg;
        int x, y;
    };
    const Case cases[] = {
        {51.5f, 0, 351, LatitudeToY(51.5f)},
        {-17.75f, -179.83f, 638, LatitudeToY(-17.75f)},  // Fiji at 179 50 E: column 639 is the frame
        {0, 180, 64, 280},                               // 180 W: column 63 is the frame
        {80.48f, -60, LongitudeToX(-60), 48},            // typed past 80 N
        {-75, 0, 351, 445},                              // past 70 S
        {40, 285, LongitudeToX(-75), LatitudeToY(40)},   // above 180: taken minus 360
    };
    for (const auto& c : cases) {
        const ZonePixel p = ZoneTestPixel(c.latitudeDeg, c.longitudeDeg);
        EXPECT_EQ(p.x, c.x) << c.latitudeDeg << ',' << c.longitudeDeg;
        EXPECT_EQ(p.y, c.y) << c.latitudeDeg << ',' << c.longitudeDeg;
    }
}
