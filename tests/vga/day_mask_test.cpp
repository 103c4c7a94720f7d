// The day mask against the terminator formula, at the solstices and an
// equinox: the lit side in attribute 8, columns 63 to 65 dark, the legend glyphs.
#include "vga/day_mask.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vga/map_glyphs.h"
#include "vga/projection.h"
#include "vga_test_screen.h"

namespace {
// The terminator latitude at local mean time t, from the sunlit side's limit a.
float TerminatorLatitude(float t, float declinationDeg, float eotHours) {
    const double h = (180.0 - (t + eotHours) * 15.0) * M_PI / 180.0;
    double a = std::atan(std::tan(declinationDeg * M_PI / 180.0) / std::cos(h)) * 180.0 / M_PI;
    if (a < 0 || (a == 0 && std::cos(h) < 0)) a += 180;
    a = std::fmin(std::fmax(a, 20.0), 170.0);
    return static_cast<float>(a - 90);
}
}  // namespace

TEST(DayMask, LitSideFollowsTheTerminatorAtTheSolsticesAndAnEquinox) {
    struct Case {
        const char* instant;
        float declinationDeg, eotHours;
    };
    const Case cases[] = {
        {"June solstice", 23.44f, -0.03f},
        {"December solstice", -23.44f, 0.04f},
        {"March equinox", -0.2f, -0.125f},
        {"exact equinox", 0.0f, -0.1f},
    };
    for (const auto& c : cases) {
        VgaTestScreen vm;
        DrawDayMask(vm.draw(), vm.vga, c.declinationDeg, c.eotHours, 10);
        int checked = 0;
        for (int x = 70; x <= 638; x += 7) {
            const float t = (x - 63) / 24.0f;
            const int curveRow = LatitudeToY(TerminatorLatitude(t, c.declinationDeg, c.eotHours));
            // North of the curve is lit when the Sun stands north of the equator.
            const bool litNorth = c.declinationDeg >= 0;
            for (int y = 50; y <= 443; y += 9) {
                if (std::abs(y - curveRow) < 4) continue;  // the curve's own rounding and steep joins
                const float tAtNoon = 12 - c.eotHours;
                if (std::fabs(t - (tAtNoon - 6)) < 0.4f || std::fabs(t - (tAtNoon + 6)) < 0.4f) continue;
                const bool lit = (y < curveRow) == litNorth;
                EXPECT_EQ(vm.draw().Pixel(x, y), lit ? 8 : 0) << c.instant << " at " << x << ',' << y;
                ++checked;
            }
        }
        EXPECT_GT(checked, 2000) << c.instant;
        for (int y = 40; y <= 450; ++y)
            for (int x = 63; x <= 65; ++x) EXPECT_EQ(vm.draw().Pixel(x, y), 0) << c.instant << " at " << x << ',' << y;
        EXPECT_EQ(vm.draw().Pixel(195, 471), 8) << "Sun legend, " << c.instant;
    }
}

TEST(DayMask, EquinoxLitBandIsHalfTheWorldAroundTheNoonColumn) {
    VgaTestScreen vm;
    const float eot = 0.25f;  // noon at column 351 - 24 x 0.25 = 345
    DrawDayMask(vm.draw(), vm.vga, 0.1f, eot, 10);
    int lit = 0;
    for (int x = 66; x <= 639; ++x) lit += vm.draw().Pixel(x, 280) == 8;
    EXPECT_NEAR(lit, 288, 3);
    EXPECT_EQ(vm.draw().Pixel(345, 280), 8);
    EXPECT_EQ(vm.draw().Pixel(345 + 150, 280), 0);
    EXPECT_EQ(vm.draw().Pixel(345 - 150, 280), 0);
}

TEST(DayMask, TheDaySideIsExactlyWhatTheFloodFillPaints) {
    // Solstices, equinoxes (the curve then runs along the frame at noon and
    // midnight, cutting the inside in pieces) and days between, at the
    // equation of time's extremes.
    const float declinations[] = {23.44f, -23.44f, 0.0f, -0.0f, 0.1f, -0.1f, 0.004f, 2.5f, -7.0f, 15.0f, -19.5f};
    const float eots[] = {-0.24f, -0.05f, 0.0f, 0.11f, 0.27f};
    for (float declination : declinations)
        for (float eot : eots) {
            VgaTestScreen spans, fill;
            DrawDayMask(spans.draw(), spans.vga, declination, eot, 10);
            Graphics& g = fill.draw();
            const MapFrame frame = ComputeMapFrame();
            g.Clear();
            g.Box(frame.left, frame.top, frame.right, frame.bottom, 8);
            DrawTerminator(g, declination, eot);
            g.FloodFill(350, 180, 8, 8);
            g.Box(frame.left, frame.top, frame.right, frame.bottom, 0);
            g.FilledBox(63, 47, 65, 446, 0);
            DrawSunGlyph(g, 195, frame.bottom + 25);
            DrawMoonGlyph(g, 439, frame.bottom + 25, 10);
            for (int plane = 0; plane < 4; ++plane)
                ASSERT_EQ(spans.vga.Planes()[plane], fill.vga.Planes()[plane])
                    << "declination " << declination << ", equation of time " << eot << ", plane " << plane;
        }
}
