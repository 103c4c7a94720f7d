// The row-buffered flood fill against the plain rule on seeded random
// pictures: exactly the pixels four-connected to the seed through pixels not
// of the border colour take the paint, every other pixel keeps its colour.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

// What the fill must leave: a breadth-first walk over the picture as it was.
std::vector<int> FilledByRule(const Graphics& g, int seedX, int seedY, int fill, int border, int mask) {
    const int w = g.Width(), h = g.Height();
    std::vector<int> picture(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture[static_cast<size_t>(y) * w + x] = g.Pixel(x, y);
    std::vector<bool> reached(picture.size(), false);
    std::vector<std::pair<int, int>> queue;
    if (picture[static_cast<size_t>(seedY) * w + seedX] != border) queue.emplace_back(seedX, seedY);
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto [x, y] = queue[next];
        if (x < 0 || x >= w || y < 0 || y >= h) continue;
        const size_t at = static_cast<size_t>(y) * w + x;
        if (reached[at] || picture[at] == border) continue;
        reached[at] = true;
        queue.insert(queue.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    for (size_t i = 0; i < picture.size(); ++i)
        if (reached[i]) picture[i] = fill & mask;
    return picture;
}

}  // namespace

TEST(FloodFillRule, MatchesTheFourConnectedRuleOnRandomPictures) {
    std::mt19937 random(11);
    for (ScreenMode mode : {ScreenMode::Vga, ScreenMode::Cga}) {
        const int mask = mode == ScreenMode::Vga ? 15 : 3;
        for (int round = 0; round < 16; ++round) {
            Vga vga;
            Cga cga;
            Graphics g(vga, cga);
            vga.EnterMode();
            g.SetTarget(mode);
            // A small random picture near an edge or the middle, boxed in by
            // the border colour in most rounds (the rest may leak over the screen).
            const int border = static_cast<int>(random() % (mask + 1));
            const int w = 3 + static_cast<int>(random() % 30), h = 2 + static_cast<int>(random() % 12);
            const int left = round % 3 == 0 ? 0 : (round % 3 == 1 ? g.Width() - w : 37);
            const int top = round % 2 == 0 ? 0 : g.Height() - h;
            const bool boxed = round % 4 != 3;
            for (int y = 0; y < g.Height(); ++y)
                for (int x = 0; x < g.Width(); ++x) {
                    const bool inside = x >= left && x < left + w && y >= top && y < top + h;
                    const bool rim = x >= left - 1 && x <= left + w && y >= top - 1 && y <= top + h;
                    int colour = static_cast<int>(random() % (mask + 1));
                    if (inside) colour = random() % 5 < 2 ? border : colour;
                    else if (rim && boxed) colour = border;
                    else if (colour == border) colour = (border + 1) & mask;
                    g.SetPixel(x, y, colour);
                }
            const int seedX = left + static_cast<int>(random() % w), seedY = top + static_cast<int>(random() % h);
            // Paint with high bits set, with the border colour itself, or any colour.
            const int fill = round % 5 == 0 ? border : (round % 5 == 1 ? 0x30 | 5 : static_cast<int>(random() % 16));
            const std::vector<int> expected = FilledByRule(g, seedX, seedY, fill, border, mask);
            g.FloodFill(seedX, seedY, fill, border);
            for (int y = 0; y < g.Height(); ++y)
                for (int x = 0; x < g.Width(); ++x)
                    ASSERT_EQ(g.Pixel(x, y), expected[static_cast<size_t>(y) * g.Width() + x])
                        << "round " << round << " mode " << static_cast<int>(mode) << " at " << x << ',' << y;
        }
    }
}
