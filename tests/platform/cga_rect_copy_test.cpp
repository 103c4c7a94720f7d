// CGA rectangle copies against the pixel rule: the packed rows a copy keeps,
// and the put-back from them shifted to every position within a byte, at
// the screen's edges and from buffers that hold only pixels.
#include <gtest/gtest.h>

#include <random>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

// Fills a CGA screen with seeded random colours, lifts a rectangle with GetRect, puts it down
// elsewhere with PutRect and compares each screen pixel with one worked out singly. The buffer
// holds the picture twice, one colour per entry in pixels and four to a byte in packedRows, and
// PutRect must give the same screen from either. The second test takes a rectangle partly off the
// screen, for which only pixels is filled.
TEST(CgaRectCopy, AgreesWithThePixelRuleAtEveryShiftAndAtTheEdges) {
    std::mt19937 random(5);
    struct Case { int x1, y1, x2, y2, toX, toY; bool pixelsOnly; };
    const Case cases[] = {
        {31, 0, 317, 192, 32, 0, false},  // the map's turn: one pixel right
        {0, 0, 319, 199, 0, 0, false},    {1, 3, 9, 7, 6, 2, false},     {2, 3, 4, 3, 315, 199, false},
        {3, 10, 64, 20, 253, 40, false},  {5, 5, 44, 30, -3, -2, false}, {300, 190, 319, 199, 310, 195, false},
        {7, 7, 7, 9, 0, 0, false},        {1, 3, 9, 7, 6, 2, true},      {3, 10, 64, 20, 253, 40, true},
    };
    for (PutMode mode : {PutMode::Or, PutMode::Xor, PutMode::Overwrite}) {
        for (const auto& c : cases) {
            Vga vga;
            Cga cga;
            Graphics g(vga, cga);
            g.SetTarget(ScreenMode::Cga);
            for (int y = 0; y < Cga::Height; ++y)
                for (int x = 0; x < Cga::Width; ++x) cga.SetPixel(x, y, static_cast<uint8_t>(random() % 4));
            ImageBuffer buffer;
            g.GetRect(c.x1, c.y1, c.x2, c.y2, buffer);
            const int rowBytes = (buffer.width + 3) / 4;
            ASSERT_EQ(buffer.packedRows.size(), static_cast<size_t>(rowBytes) * buffer.height);
            for (int y = 0; y < buffer.height; ++y)
                for (int x = 0; x < rowBytes * 4; ++x) {
                    // The leftmost pixel is in the top two bits: x = 5 reads byte 1 shifted right
                    // by 4. Pixels that pad a row to whole bytes must be 0, as columns 9 to 11 are
                    // for a width of 9.
                    const int packed = buffer.packedRows[static_cast<size_t>(y) * rowBytes + x / 4] >> (6 - 2 * (x % 4)) & 3;
                    ASSERT_EQ(packed, x < buffer.width ? cga.Pixel(c.x1 + x, c.y1 + y) : 0) << x << ',' << y;
                }
            if (c.pixelsOnly) buffer.packedRows.clear();
            // The put changes cga itself, so the expected colours of Or, Xor and the pixels
            // outside the rectangle come from this copy.
            const Cga before = cga;
            g.PutRect(buffer, c.toX, c.toY, mode);
            for (int y = 0; y < Cga::Height; ++y)
                for (int x = 0; x < Cga::Width; ++x) {
                    const int bx = x - c.toX, by = y - c.toY;
                    int expected = before.Pixel(x, y);
                    // What falls over an edge is dropped: for a put at -3, -2, screen pixel 0, 0
                    // takes buffer pixel 3, 2.
                    if (bx >= 0 && bx < buffer.width && by >= 0 && by < buffer.height) {
                        const int source = buffer.pixels[static_cast<size_t>(by) * buffer.width + bx];
                        expected = mode == PutMode::Or ? (expected | source)
                                   : mode == PutMode::Xor ? (expected ^ source) : source;
                    }
                    ASSERT_EQ(cga.Pixel(x, y), expected)
                        << static_cast<int>(mode) << " case " << (&c - cases) << " at " << x << ',' << y;
                }
        }
    }
}

TEST(CgaRectCopy, KeepsNoPackedRowsForARectangleOffTheScreen) {
    Vga vga;
    Cga cga;
    Graphics g(vga, cga);
    g.SetTarget(ScreenMode::Cga);
    g.FilledBox(0, 0, 3, 3, 3);
    ImageBuffer buffer;
    g.GetRect(-2, -2, 3, 3, buffer);
    EXPECT_TRUE(buffer.packedRows.empty());
    g.Clear();
    g.PutRect(buffer, 10, 10, PutMode::Overwrite);  // from the pixels: off-screen ones read as 0
    // Buffer pixel 1, 1 came from -1, -1, off the screen; 2, 2 came from 0, 0 and 5, 5 from 3, 3,
    // both in the box.
    EXPECT_EQ(g.Pixel(11, 11), 0);
    EXPECT_EQ(g.Pixel(12, 12), 3);
    EXPECT_EQ(g.Pixel(15, 15), 3);
}
