// The Sun and Moon symbols: their shapes and the Moon picture chosen by age.
#include "vga/map_glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "vga_test_screen.h"

namespace {
// The pixels from x - 6 to x + 6 and y - 5 to y + 5 as rows of '#' and '.'.
std::string Picture(Graphics& g, int x, int y) {
    std::string s;
    for (int dy = -5; dy <= 5; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) s += g.Pixel(x + dx, y + dy) == 8 ? '#' : '.';
        s += '\n';
    }
    return s;
}
}  // namespace

TEST(MapGlyphs, SunIsAFilledDiscWithEightRays) {
    VgaTestScreen vm;
    DrawSunGlyph(vm.draw(), 100, 100);
    EXPECT_EQ(Picture(vm.draw(), 100, 100),
              "....#....#...\n"
              ".............\n"
              ".....####....\n"
              ".#..######..#\n"
              "...########..\n"
              "...########..\n"
              "...########..\n"
              ".#..######..#\n"
              ".....####....\n"
              ".............\n"
              "....#....#...\n");
}

TEST(MapGlyphs, MoonPictureFollowsItsAge) {
    struct Case {
        float ageDays;
        bool centreLit, leftEdgeLit, rightEdgeLit;
    };
    // clang-format off
    const Case cases[] = {
        {0.5f, false, true, true},   // new: outline
        {1.0f, false, true, true},   // exactly 1: still the outline
        {3.0f, false, true, false},  // waxing crescent, lit on the left
        {5.5f, false, true, false},  // exactly 5.5: the left crescent
        {7.0f, true, true, false},   // left half
        {11.0f, true, true, false},
        {14.8f, true, true, true},   // full disc
        {18.0f, true, false, true},
        {22.0f, true, false, true},  // right half
        {26.0f, false, false, true}, // waning crescent, lit on the right
        {28.5f, false, false, true}, // exactly 28.5: the right crescent
        {29.0f, false, true, true},  // outline again
    };
    // clang-format on
    for (const auto& c : cases) {
        VgaTestScreen vm;
        DrawMoonGlyph(vm.draw(), 100, 100, c.ageDays);
        Graphics& g = vm.draw();
        EXPECT_EQ(g.Pixel(100, 100) == 8, c.centreLit) << c.ageDays;
        EXPECT_EQ(g.Pixel(96, 100) == 8, c.leftEdgeLit) << c.ageDays;
        EXPECT_EQ(g.Pixel(104, 100) == 8, c.rightEdgeLit) << c.ageDays;
    }
}
