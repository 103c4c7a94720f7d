// The CGA day/night line and the daylight paint: the straight lines near the
// equinoxes, the clamped curve, and the paint staying on the sunlit side of
// the line on the shipped world image at three instants.
#include "cga/day_night.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cga/cga_map_display.h"
#include "cga/cga_projection.h"
#include "core/program_state.h"
#include "platform/dos/memory_image.h"
#include "support/cga_rig.h"

namespace {

SolarPosition SunAt(float declinationDeg, double equationOfTimeHours) {
    SolarPosition sun;
    sun.declinationDeg = declinationDeg;
    sun.equationOfTimeHours = equationOfTimeHours;
    return sun;
}

int ColumnCount(CgaRig& rig, int x, int colour) {
    int n = 0;
    for (int y = 0; y < 200; ++y) n += rig.Draw().Pixel(x, y) == colour;
    return n;
}

}  // namespace

TEST(CgaDayNight, NearTheEquinoxTheLineIsTwoStraightLinesAtSixAndEighteen) {
    struct Case {
        float d;
        double e;
        int morningX, eveningX;
    };
    const Case cases[] = {{0.2f, 0.0, 102, 246}, {-0.39f, 0.1, 101, 245}};
    for (const Case& c : cases) {
        CgaRig rig;
        CgaMapImages images;
        DrawTerminatorOutline(rig.Draw(), SunAt(c.d, c.e), images);
        EXPECT_EQ(ColumnCount(rig, c.morningX, 2), CgaFrameBottom - CgaFrameTop + 1) << c.d;
        EXPECT_EQ(ColumnCount(rig, c.eveningX, 2), CgaFrameBottom - CgaFrameTop + 1) << c.d;
        EXPECT_EQ(rig.CountColour(2), 2 * (CgaFrameBottom - CgaFrameTop + 1)) << c.d;
        // The layer holds the screen.
        EXPECT_EQ(images.terminatorLayer.pixels[static_cast<size_t>(100 * 320 + c.morningX)], 2);
    }
}

TEST(CgaDayNight, TheCurveRunsThroughThePolarCirclesAndIsClampedToTheFrame) {
    struct Case {
        float d;
        float midnightLatitude, noonLatitude;
    };
    // clang-format off
    const Case cases[] = {
        {23.44f, 66.56f, -66.56f},  // June: midnight sun north of the polar circle
        {-23.44f, -66.56f, 66.56f},
        {5.0f, 80.0f, -70.0f},      // 85 N and 85 S held to the frame's rows
    };
    // clang-format on
    for (const Case& c : cases) {
        CgaRig rig;
        CgaMapImages images;
        DrawTerminatorOutline(rig.Draw(), SunAt(c.d, 0.0), images);
        EXPECT_EQ(rig.Draw().Pixel(CgaHoursToX(0), CgaLatitudeToY(c.midnightLatitude)), 2) << c.d;
        EXPECT_EQ(rig.Draw().Pixel(CgaHoursToX(24), CgaLatitudeToY(c.midnightLatitude)), 2) << c.d;
        EXPECT_EQ(rig.Draw().Pixel(CgaHoursToX(12), CgaLatitudeToY(c.noonLatitude)), 2) << c.d;
        EXPECT_EQ(rig.Draw().Pixel(CgaHoursToX(6), CgaLatitudeToY(0)), 2) << c.d;  // the equator at 6 and 18
        EXPECT_EQ(rig.Draw().Pixel(CgaHoursToX(18), CgaLatitudeToY(0)), 2) << c.d;
        // Nothing above or below the frame.
        for (int x = 0; x < 320; ++x) {
            EXPECT_EQ(rig.Draw().Pixel(x, CgaFrameTop - 1), 0) << c.d;
            EXPECT_EQ(rig.Draw().Pixel(x, CgaFrameBottom + 1), 0) << c.d;
        }
    }
}

// The whole map composed for three instants on the shipped image: inside the
// frame no pixel more than two pixels from the line is painted on the night
// side, and nearly all the sea on the sunlit side is painted.
TEST(CgaDayNight, DaylightIsPaintedOnTheSunlitSideOnlyAtThreeInstants) {
    for (const char* instant : {"2024-06-21T12:00:00", "2024-12-21T06:00:00", "2024-03-20T18:30:00"}) {
        CgaRig rig(instant);
        Graphics& g = rig.Draw();
        ProgramState state(Edition::Cga);
        CgaMapDisplay map;
        LoadMemoryImage(g, rig.machine.Files(), "MAPC30.DAT");
        CopyScreen(g, map.Images().baseMap);
        map.Rebuild(rig.machine, state, rig.machine.Clock().Read());

        const ImageBuffer& line = map.Images().terminatorLayer;
        auto nearLine = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px >= 0 && px < 320 && py >= 0 && py < 200 && line.pixels[static_cast<size_t>(py * 320 + px)] == 2)
                        return true;
                }
            return false;
        };
        const double d = state.sky.sun.declinationDeg * M_PI / 180.0;
        int paintedAtNight = 0, daySea = 0, daySeaPainted = 0;
        for (int y = CgaFrameTop + 1; y < CgaFrameBottom; ++y) {
            // The latitude of the row's centre, by inverting the projection.
            float latitude = -70;
            while (latitude < 80 && CgaLatitudeToY(latitude) > y) latitude += 0.05f;
            for (int x = CgaFrameLeft + 1; x < CgaFrameRight; ++x) {
                if (nearLine(x, y)) continue;
                const double hourAngle = ((x - 30) / 12.0 + state.sky.sun.equationOfTimeHours - 12.0) * 15.0 * M_PI / 180.0;
                const double phi = latitude * M_PI / 180.0;
                const bool day = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(hourAngle) > 0;
                const int colour = g.Pixel(x, y);
                if (!day) paintedAtNight += colour == 1;
                if (day && colour != 2 && colour != 3) {
                    ++daySea;
                    daySeaPainted += colour == 1;
                }
            }
        }
        EXPECT_EQ(paintedAtNight, 0) << instant;
        EXPECT_GT(daySea, 5000) << instant;
        EXPECT_GT(daySeaPainted, daySea * 95 / 100) << instant;
    }
}

TEST(CgaDayNight, ColourTwoOfTheWorldImageStopsThePaint) {
    CgaRig rig;
    Graphics& g = rig.Draw();
    g.Box(160, 100, 170, 108, 2);  // a closed island coast near noon, on the sunlit side
    g.Line(200, 30, 200, 180, 2);  // a coast line from the frame's top to its bottom
    const SolarPosition sun = SunAt(0.2f, 0.0);
    CgaMapImages images;
    g.GetRect(0, 0, 319, 199, images.baseMap);
    DrawTerminatorOutline(g, sun, images);
    g.Clear();
    g.PutRect(images.baseMap, 0, 0, PutMode::Xor);
    g.Box(CgaFrameLeft, CgaFrameTop, 319, CgaFrameBottom, 2);
    g.PutRect(images.terminatorLayer, 0, 0, PutMode::Or);
    PaintDaylight(g, sun);
    EXPECT_EQ(g.Pixel(165, 104), 0);  // inside the coast: not reached
    EXPECT_EQ(g.Pixel(150, 104), 1);  // sunlit sea
    EXPECT_EQ(g.Pixel(210, 104), 1);  // beyond the coast line, reached round its ends
    EXPECT_EQ(g.Pixel(60, 104), 0);   // night, west of the 6 o'clock line
    EXPECT_EQ(g.Pixel(280, 104), 0);  // night, east of the 18 o'clock line
    EXPECT_EQ(g.Pixel(165, 100), 2);  // the coast keeps its colour
}

TEST(CgaDayNight, TheShippedWorldImageUsesOnlyColoursZeroAndTwoInsideTheFrame) {
    CgaRig rig;
    LoadMemoryImage(rig.Draw(), rig.machine.Files(), "MAPC30.DAT");
    int land = 0;
    for (int y = CgaFrameTop; y <= CgaFrameBottom; ++y)
        for (int x = CgaFrameLeft; x <= CgaFrameRight; ++x) {
            const int colour = rig.Draw().Pixel(x, y);
            ASSERT_TRUE(colour == 0 || colour == 2) << x << ',' << y << ": " << colour;
            land += colour == 2;
        }
    EXPECT_GT(land, 5000);
}
