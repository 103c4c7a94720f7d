// Positions beyond the map (a pole from the settings file, a damaged zone
// file found by fuzzing) give rows and columns held to the 16-bit range,
// in order, instead of undefined conversions; the drawings built on them
// clip such points.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/devices/program_error.h"
#include "vga/map_overlays.h"
#include "vga/projection.h"
#include "vga/vga_test_machine.h"
#include "vga/zone_finder.h"

TEST(ProjectionLimits, PolesAndHugeValuesStayInOrder) {
    EXPECT_EQ(LatitudeToY(90), -32768);
    EXPECT_EQ(LatitudeToY(1e30f), -32768);
    EXPECT_EQ(LatitudeToY(-90), 32767);
    EXPECT_EQ(LatitudeToY(-1e30f), 32767);
    EXPECT_LT(LatitudeToY(89.999f), LatitudeToY(80));
    EXPECT_GT(LatitudeToY(-89.999f), LatitudeToY(-70));
    EXPECT_EQ(LongitudeToX(1e30f), -32768);
    EXPECT_EQ(LongitudeToX(-1e30f), 32767);
}

TEST(ProjectionLimits, ZoneFilesWithPointsFarOffTheMapStillDraw) {
    // A polyline from far outside the map through the frame, as fuzzing found.
    const std::string points = "1e30,1e30\n0,0\n-1e30,95\n8888,8888\n10,-95\n20,10\n9999,9999\n";
    VgaTestMachine rig;
    rig.dir().WriteWorkFile("V30TZDR.DAT", points);
    DrawZoneLines(rig.machine());
    // The segment from (0, 0) towards 20 E, 10 N lies on the screen: some of its dots are drawn.
    int dots = 0;
    for (int x = LongitudeToX(20); x <= LongitudeToX(0); ++x)
        for (int y = LatitudeToY(10); y <= LatitudeToY(0); ++y) dots += rig.draw().Pixel(x, y) == 7;
    EXPECT_GT(dots, 0);

    std::string outlines;
    for (int zone = 0; zone < 24; ++zone) outlines += points;
    rig.dir().WriteWorkFile("V30TZDET.DAT", outlines);
    ObserverAndZone observer;
    observer.latitude.decimal = 90;  // the settings file allows the pole
    FindZoneGraphically(rig.machine(), observer);
    EXPECT_GE(observer.zone, 0);
    EXPECT_LT(observer.zone, 24);
}
