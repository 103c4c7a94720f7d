// Rectangle copies against the pixel rule in both graphics modes: every put
// mode, rectangles crossing byte boundaries and the screen's edges; on the
// VGA planes byte by byte, on the CGA from the packed rows a copy keeps,
// shifted to every position within a byte, or from pixels alone.
#include <gtest/gtest.h>

#include <random>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"

namespace {

// Every pixel of the screen after buffer was put at toX, toY over the screen `before`.
template <typename Screen>
void ExpectPutBack(const Graphics& g, const Screen& before, const ImageBuffer& buffer, int toX, int toY, PutMode mode) {
    // Every pixel of the screen is compared, so a put that spills outside its rectangle fails as
    // surely as one with wrong colours inside.
    for (int y = 0; y < g.Height(); ++y)
        for (int x = 0; x < g.Width(); ++x) {
            // Position within the buffer. With toX = -7, screen column 0 takes buffer column 7;
            // where the position falls outside the buffer, the old pixel must remain.
            const int bx = x - toX, by = y - toY;
            int expected = before.Pixel(x, y);
            if (bx >= 0 && bx < buffer.width && by >= 0 && by < buffer.height) {
                // Rows are buffer.width apart even when the put is clipped.
                const int source = buffer.pixels[static_cast<size_t>(by) * buffer.width + bx];
                expected = mode == PutMode::Or ? (expected | source) : (mode == PutMode::Xor ? (expected ^ source) : source);
            }
            // A fatal assertion leaves this helper alone, so the calling test goes on with its
            // next case.
            ASSERT_EQ(g.Pixel(x, y), expected) << static_cast<int>(mode) << " to " << toX << ',' << toY << " at " << x << ',' << y;
        }
}

}  // namespace

TEST(VgaRectCopy, AgreesWithThePixelRuleInEveryModeAndAtTheEdges) {
    std::mt19937 random(7);
    auto fill = [&](Vga& vga) {
        for (int y = 0; y < Vga::Height; y += 1)
            for (int x = 0; x < Vga::Width; x += 1) vga.SetPixel(x, y, static_cast<uint8_t>(random() % 16));
    };
    // Source corners, both included, then the target of the top left pixel. In the first case
    // column 63 is the last bit of its byte and 65 the second bit of another, so bits must shift
    // across bytes.
    struct Case {
        int x1, y1, x2, y2, toX, toY;
    };
    // clang-format off
    const Case cases[] = {
        {63, 34, 400, 240, 65, 34}, {3, 5, 12, 9, 1, 2},     {0, 0, 639, 479, 0, 0},
        {630, 470, 639, 479, 635, 476}, {5, 5, 20, 20, -7, -3}, {100, 100, 101, 101, 638, 478},
    };
    // clang-format on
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
            // The buffer is checked against the screen first, because the expected result of the
            // put is later worked out from the buffer itself.
            for (int y = c.y1; y <= c.y2; ++y)
                for (int x = c.x1; x <= c.x2; ++x)
                    ASSERT_EQ(buffer.pixels[static_cast<size_t>(y - c.y1) * buffer.width + (x - c.x1)], vga.Pixel(x, y));
            const Vga before = vga;
            // A mask of planes 0 and 2 is left set on purpose. PutRect must still write all four
            // planes, and must put the caller's mask back afterwards.
            vga.SetMapMask(0x05);
            g.PutRect(buffer, c.toX, c.toY, mode);
            EXPECT_EQ(vga.MapMask(), 0x05);
            ExpectPutBack(g, before, buffer, c.toX, c.toY, mode);
        }
    }
}

TEST(CgaRectCopy, AgreesWithThePixelRuleAtEveryShiftAndAtTheEdges) {
    std::mt19937 random(5);
    // The targets cover each position within a CGA byte of four pixels: 32, 253, 6 and 315 leave
    // remainders 0, 1, 2 and 3. With pixelsOnly set, the put has to work without the packed rows.
    struct Case {
        int x1, y1, x2, y2, toX, toY;
        bool pixelsOnly;
    };
    // clang-format off
    const Case cases[] = {
        {31, 0, 317, 192, 32, 0, false},  // the map's turn: one pixel right
        {0, 0, 319, 199, 0, 0, false},    {1, 3, 9, 7, 6, 2, false},     {2, 3, 4, 3, 315, 199, false},
        {3, 10, 64, 20, 253, 40, false},  {5, 5, 44, 30, -3, -2, false}, {300, 190, 319, 199, 310, 195, false},
        {7, 7, 7, 9, 0, 0, false},        {1, 3, 9, 7, 6, 2, true},      {3, 10, 64, 20, 253, 40, true},
    };
    // clang-format on
    for (PutMode mode : {PutMode::Or, PutMode::Xor, PutMode::Overwrite}) {
        for (const auto& c : cases) {
            Vga vga;
            Cga cga;
            Graphics g(vga, cga);
            g.SetTarget(ScreenMode::Cga);
            // CGA pixels have two bits, so colours run from 0 to 3.
            for (int y = 0; y < Cga::Height; ++y)
                for (int x = 0; x < Cga::Width; ++x) cga.SetPixel(x, y, static_cast<uint8_t>(random() % 4));
            ImageBuffer buffer;
            g.GetRect(c.x1, c.y1, c.x2, c.y2, buffer);
            // Four pixels a byte, rounded up: the first case is 287 pixels wide and needs 72
            // bytes, with room for 288.
            const int rowBytes = (buffer.width + 3) / 4;
            ASSERT_EQ(buffer.packedRows.size(), static_cast<size_t>(rowBytes) * buffer.height);
            for (int y = 0; y < buffer.height; ++y)
                for (int x = 0; x < rowBytes * 4; ++x) {
                    // The leftmost pixel sits in the top two bits. For x = 5 this takes byte 1 and
                    // shifts right by 4; the shift binds before the mask with 3.
                    const int packed = buffer.packedRows[static_cast<size_t>(y) * rowBytes + x / 4] >> (6 - 2 * (x % 4)) & 3;
                    // A packed row starts with the rectangle's first pixel whatever its column on
                    // the screen, and the unused places in its last byte must be 0.
                    ASSERT_EQ(packed, x < buffer.width ? cga.Pixel(c.x1 + x, c.y1 + y) : 0) << x << ',' << y;
                }
            // Empty packed rows make PutRect fall back on the pixels, which must give the same
            // picture.
            if (c.pixelsOnly) buffer.packedRows.clear();
            const Cga before = cga;
            g.PutRect(buffer, c.toX, c.toY, mode);
            ExpectPutBack(g, before, buffer, c.toX, c.toY, mode);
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
    // Columns and rows -2 to 3 make a 6 by 6 buffer in which screen pixel (0, 0) is at (2, 2). Put
    // at (10, 10), it lands on (12, 12), and (11, 11) gets an off-screen 0.
    g.GetRect(-2, -2, 3, 3, buffer);
    EXPECT_TRUE(buffer.packedRows.empty());
    g.Clear();
    g.PutRect(buffer, 10, 10, PutMode::Overwrite);  // from the pixels: off-screen ones read as 0
    EXPECT_EQ(g.Pixel(11, 11), 0);
    EXPECT_EQ(g.Pixel(12, 12), 3);
    EXPECT_EQ(g.Pixel(15, 15), 3);
}
