// Rectangle copies on the VGA planes, byte by byte, against the pixel rule:
// every mode, rectangles crossing byte boundaries and the screen's edges.
#include <gtest/gtest.h>

#include <random>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

TEST(VgaRectCopy, AgreesWithThePixelRuleInEveryModeAndAtTheEdges) {
    // One generator with a fixed seed serves all cases, so each gets a different picture but every
    // run repeats the same ones.
    std::mt19937 random(7);
    auto fill = [&](Vga& vga) {
        for (int y = 0; y < Vga::Height; y += 1)
            for (int x = 0; x < Vga::Width; x += 1) vga.SetPixel(x, y, static_cast<uint8_t>(random() % 16));
    };
    struct Case { int x1, y1, x2, y2, toX, toY; };
    // The fourth case copies 10 by 10 pixels to (635, 476), where 5 by 4 fit; the last just fits
    // into the bottom right corner.
    const Case cases[] = {
        {63, 34, 400, 240, 65, 34}, {3, 5, 12, 9, 1, 2},     {0, 0, 639, 479, 0, 0},
        {630, 470, 639, 479, 635, 476}, {5, 5, 20, 20, -7, -3}, {100, 100, 101, 101, 638, 478},
    };
    for (PutMode mode : {PutMode::Or, PutMode::Xor, PutMode::Overwrite}) {
        for (const auto& c : cases) {
            Vga vga;
            Cga cga;
            Graphics g(vga, cga);
            vga.EnterMode();
            g.SetTarget(ScreenMode::Vga);
            fill(vga);
            ImageBuffer buffer;
            g.GetRect(c.x1, c.y1, c.x2, c.y2, buffer);
            for (int y = c.y1; y <= c.y2; ++y)
                for (int x = c.x1; x <= c.x2; ++x)
                    ASSERT_EQ(buffer.pixels[static_cast<size_t>(y - c.y1) * buffer.width + (x - c.x1)], vga.Pixel(x, y));
            // Taken after the copy and before the put, since Or and Xor depend on the old pixels.
            const Vga before = vga;
            // Planes 1 and 3 are masked off here, so a put that relied on the current mask would
            // lose colour bits 2 and 8.
            vga.SetMapMask(0x05);
            g.PutRect(buffer, c.toX, c.toY, mode);
            EXPECT_EQ(vga.MapMask(), 0x05);
            for (int y = 0; y < Vga::Height; ++y)
                for (int x = 0; x < Vga::Width; ++x) {
                    // For the target (-7, -3), screen pixel (0, 0) takes buffer pixel (7, 3); the
                    // buffer's first columns and rows are cut off.
                    const int bx = x - c.toX, by = y - c.toY;
                    int expected = before.Pixel(x, y);
                    if (bx >= 0 && bx < buffer.width && by >= 0 && by < buffer.height) {
                        const int source = buffer.pixels[static_cast<size_t>(by) * buffer.width + bx];
                        expected = mode == PutMode::Or ? (expected | source)
                                   : mode == PutMode::Xor ? (expected ^ source) : source;
                    }
                    ASSERT_EQ(vga.Pixel(x, y), expected) << static_cast<int>(mode) << " at " << x << ',' << y;
                }
        }
    }
}
