// Land and water fall where they belong on both VGA map pictures and on the
// CGA world picture: a table of well-known places, each looked up through the
// map projections.
#include <gtest/gtest.h>

#include <cmath>

#include "support/shipped_data.h"
#include "vga/projection.h"

namespace {

// Both VGA pictures use index 1 for water, so the land classes in the table start at 2.
constexpr int water = 1;
// The CGA picture has a single land colour, so land there is compared exactly, while the VGA maps
// only need a value other than water.
constexpr int cgaLand = 2, cgaWater = 0;

// The CGA map's pixel of a place (the CGA image's projection, rounded to the
// nearest pixel as the drawing services do).
int CgaColumn(float westDeg) { return static_cast<int>(std::floor((0.5f - westDeg / 360.0f) * 288.0f + 30.0f + 0.5f)); }
// Rows grow southward: k is negative, so a larger latitude gives a smaller row. At the equator
// both m and the sine are zero, which leaves y0 = 18 + 98.13 = 116.13 and so row 116. The latitude
// must stay short of the poles, where the logarithm gives no usable value to cast.
int CgaRow(float latDeg) {
    constexpr float Pi = 3.1415927f;
    constexpr float k = -0.011730533f / 2.302585093f;
    constexpr float y0 = 18.0f + 0.011730533f * 8365.2f;
    const float m = std::log(std::tan((latDeg / 2.0f + 45.0f) * Pi / 180.0f));
    return static_cast<int>(std::floor(0.5f + (y0 + k * 7915.704468f * m + k * 23.268932f * std::sin(latDeg * Pi / 180.0f))));
}

// Longitudes are positive to the west, so Tibet at 88 east is written -88. The class fields are
// read only for land; water rows leave them 0.
struct Place {
    const char* name;
    float latDeg, westDeg;
    bool land;
    // Both bounds are inclusive, and a minimum of 0 alone switches the check off.
    int elevationClassMin, elevationClassMax;  // map 1; 0 = any land class
    int naturalClass;                          // map 2; 0 = any land class
};

// Map 1: 2 lowland ... 6 high mountains, 7 snow. Map 2: 2 forest, 4 tundra
// and high plateaux, 6 desert, 7 ice.
const Place places[] = {
    {"Sahara", 23.0f, -10.0f, true, 3, 4, 6},
    {"Tibet", 32.0f, -88.0f, true, 6, 7, 0},
    {"Himalaya", 28.0f, -86.9f, true, 6, 7, 0},
    {"Altiplano", -18.0f, 68.0f, true, 5, 7, 0},
    {"Amazon basin", -5.0f, 62.0f, true, 2, 2, 2},
    {"Congo basin", 0.0f, -22.0f, true, 2, 3, 2},
    {"Greenland", 72.0f, 40.0f, true, 5, 6, 7},
    {"Siberia", 65.0f, -100.0f, true, 0, 0, 4},
    {"Gobi", 45.0f, -105.0f, true, 0, 0, 0},
    {"Central Australia", -25.0f, -133.0f, true, 0, 0, 0},
    {"Kansas", 39.0f, 98.0f, true, 0, 0, 0},
    {"Madagascar", -20.0f, -46.5f, true, 0, 0, 0},
    {"Iceland", 64.8f, 18.5f, true, 0, 0, 0},
    {"Lake Victoria", -1.0f, -33.0f, false, 0, 0, 0},
    {"Caspian Sea", 42.0f, -51.0f, false, 0, 0, 0},
    {"Lake Superior", 47.7f, 87.5f, false, 0, 0, 0},
    {"Mediterranean", 35.0f, -18.0f, false, 0, 0, 0},
    {"Black Sea", 43.0f, -34.0f, false, 0, 0, 0},
    {"Baltic Sea", 58.0f, -20.0f, false, 0, 0, 0},
    {"Red Sea", 20.0f, -38.5f, false, 0, 0, 0},
    {"Hudson Bay", 60.0f, 85.0f, false, 0, 0, 0},
    {"Pacific", 0.0f, 140.0f, false, 0, 0, 0},
    {"Atlantic", 30.0f, 40.0f, false, 0, 0, 0},
    {"Indian Ocean", -20.0f, -80.0f, false, 0, 0, 0},
    {"Southern Ocean", -60.0f, 0.0f, false, 0, 0, 0},
    {"Arctic Ocean", 79.0f, 0.0f, false, 0, 0, 0},
};

}  // namespace

TEST(ShippedMaps, KnownPlacesAreLandOrWaterOnEveryMap) {
    ShippedDataMachine data;
    const Picture elevation = data.VgaMap("ELEVMAP");
    const Picture natural = data.VgaMap("NATMAP");
    const Picture cga = data.CgaMap();
    for (const Place& p : places) {
        const int x = LongitudeToX(p.westDeg), y = LatitudeToY(p.latDeg);
        const int e = elevation.At(x, y), n = natural.At(x, y);
        // Kansas at 98 west falls in CGA column 96: (0.5 - 0.2722) * 288 + 30.5 is 96.1, which is
        // then floored.
        const int c = cga.At(CgaColumn(p.westDeg), CgaRow(p.latDeg));
        if (!p.land) {
            EXPECT_EQ(e, water) << p.name << " on map 1";
            EXPECT_EQ(n, water) << p.name << " on map 2";
            EXPECT_EQ(c, cgaWater) << p.name << " on the CGA map";
            continue;
        }
        EXPECT_NE(e, water) << p.name << " on map 1";
        EXPECT_NE(n, water) << p.name << " on map 2";
        EXPECT_EQ(c, cgaLand) << p.name << " on the CGA map";
        if (p.elevationClassMin) {
            EXPECT_GE(e, p.elevationClassMin) << p.name << " elevation class";
            EXPECT_LE(e, p.elevationClassMax) << p.name << " elevation class";
        }
        if (p.naturalClass) {
            EXPECT_EQ(n, p.naturalClass) << p.name << " land type";
        }
    }
}

// Islands of at least a quarter of a VGA pixel whose crude shorelines and
// 5-minute elevations hold less than a quarter of any pixel: land on both
// VGA maps at their centres (degrees and minutes of the published positions).
TEST(ShippedMaps, IslandsOfAQuarterPixelAreLandOnTheVgaMaps) {
    struct Island {
        const char* name;
        float latDeg, westDeg;
    };
    constexpr float minute = 1.0f / 60.0f;
    const Island islands[] = {
        {"Kauai", 22 + 5 * minute, 159 + 30 * minute},
        {"Maui", 20 + 48 * minute, 156 + 20 * minute},
        {"Isle of Man", 54 + 14 * minute, 4 + 33 * minute},
        {"Upolu", -(13 + 55 * minute), 171 + 45 * minute},
        {"Flinders Island", -40.0f, -(148 + 3 * minute)},
        {"North Andaman", 13 + 15 * minute, -(92 + 55 * minute)},
        {"Middle Andaman", 12 + 30 * minute, -(92 + 50 * minute)},
        {"South Andaman", 11 + 45 * minute, -(92 + 40 * minute)},
    };
    ShippedDataMachine data;
    const Picture elevation = data.VgaMap("ELEVMAP");
    const Picture natural = data.VgaMap("NATMAP");
    for (const Island& i : islands) {
        const int x = LongitudeToX(i.westDeg), y = LatitudeToY(i.latDeg);
        EXPECT_NE(elevation.At(x, y), water) << i.name << " on map 1 at " << x << ", " << y;
        EXPECT_NE(natural.At(x, y), water) << i.name << " on map 2 at " << x << ", " << y;
    }
}

TEST(ShippedMaps, SnowStandsOnlyOnTheHighestClass) {
    ShippedDataMachine data;
    const Picture elevation = data.VgaMap("ELEVMAP");
    int snow = 0;
    // The loops leave out the outermost row and column on each side of the map, so the neighbours
    // read below stay within rows 47 to 446 and columns 63 to 639.
    for (int y = 48; y < 446; ++y)
        for (int x = 64; x < 639; ++x) {
            if (elevation.At(x, y) != 7) continue;
            ++snow;
            bool besideHighGround = false;
            // Diagonal neighbours count too. The centre pixel is read as well, but it is 7 and
            // cannot match. Each snow pixel needs its own contact with class 6, so a solid 3 by 3
            // block of snow would fail at its centre.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) besideHighGround |= elevation.At(x + dx, y + dy) == 6;
            EXPECT_TRUE(besideHighGround) << "snow fleck at " << x << ", " << y << " away from class 6";
        }
    // Without a minimum count, a map with no snow at all would pass the loop above.
    EXPECT_GT(snow, 30) << "the Himalaya and the Andes carry snow flecks";
}
