// The CGA zone finder: places found in their zones, the order of trial, the
// boundary of zones 0 and 23 through the Channel and along Portugal.
#include "cga/zone_finder.h"

#include <gtest/gtest.h>

#include "cga/zone_outlines.h"
#include "core/program_state.h"
#include "support/cga_rig.h"

TEST(CgaZoneFinder, FindsPlacesInTheirZones) {
    struct Case {
        const char* place;
        float latitude, longitude, zone;
    };
    // clang-format off
    const Case cases[] = {
        {"New York (7th try)", 40.7f, 74.0f, 5},   {"Tokyo (21st try)", 35.7f, -139.7f, 15},
        {"Melbourne", -37.8f, -145.0f, 14},       {"Rome", 41.9f, -12.5f, 23},
        {"Greenwich", 51.48f, 0.0f, 0},           {"London", 51.51f, 0.13f, 0},
        {"Dublin", 53.35f, 6.26f, 0},             {"Edinburgh", 55.95f, 3.19f, 0},
        {"Lisbon", 38.72f, 9.14f, 0},             {"Porto", 41.15f, 8.61f, 0},
        {"Paris", 48.86f, -2.35f, 23},            {"Madrid", 40.42f, 3.70f, 23},
        {"Bilbao", 43.26f, 2.93f, 23},            {"Amsterdam", 52.37f, -4.9f, 23},
        {"Honolulu", 21.3f, 157.8f, 10},          {"Los Angeles", 34.05f, 118.25f, 8},
        {"on the frame's top row: the first zone tried", 80.0f, 74.0f, 11},
        {"on the frame's bottom row", -70.0f, 74.0f, 11},
        {"north of the frame, held to 79.5 N", 85.0f, 74.0f, 5},
        {"south of the frame, held to 69.5 S", -80.0f, 74.0f, 5},
        {"Auckland (last try)", -36.8f, -174.8f, 12},
        {"180 E at the frame's right column", 0.0f, -180.0f, 12},
    };
    // clang-format on
    for (const Case& c : cases) {
        CgaRig rig;
        ObserverAndZone observer;
        observer.latitude.decimal = c.latitude;
        observer.longitude.decimal = c.longitude;
        FindCgaZoneGraphically(rig.machine, observer);
        EXPECT_EQ(observer.zone, c.zone) << c.place;
        // Found: the finder has gone back to text mode.
        EXPECT_EQ(rig.machine.Mode(), ScreenMode::Text25) << c.place;
    }
}

TEST(CgaZoneFinder, OutlinesFollowTheOrderOfTrial) {
    // 24 outlines, each ended by 999,999, every polyline at least two points.
    int outlines = 0, points = 0;
    for (const OutlinePair& p : ZoneOutlineTable()) {
        if (p == EndOfPolyline || p == EndOfOutline) {
            EXPECT_GE(points, 2) << "outline " << outlines + 1;
            points = 0;
            outlines += p == EndOfOutline;
        } else {
            ++points;
        }
    }
    EXPECT_EQ(outlines, 24);
    EXPECT_EQ(ZoneOutlineTable().back(), EndOfOutline);
}
