// The drawing services on tiny pictures: rounding and clipping, the pen,
// styled lines, boxes, circles, flood fill and rectangle copies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"

namespace {

// Each test gets its own devices and starts on the 320 x 200 CGA screen, whose colours 0 to 3
// print as single digits; tests that need 16 colours or the larger screen switch the target
// themselves.
class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() { g.SetTarget(ScreenMode::Cga); }

    // Rows of the picture in the top left corner, one digit a pixel ('.' for 0).
    std::string Picture(int width, int height) const {
        std::string s;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int c = g.Pixel(x, y);
                s += c == 0 ? '.' : static_cast<char>('0' + c);
            }
            s += '\n';
        }
        return s;
    }

    // Looks at the whole screen of the current target, so a count also catches stray pixels
    // outside the corner that Picture shows.
    int CountColour(int colour) const {
        int n = 0;
        for (int y = 0; y < g.Height(); ++y)
            for (int x = 0; x < g.Width(); ++x) n += g.Pixel(x, y) == colour;
        return n;
    }

    // The two devices must stay declared before g: members are initialised in declaration order,
    // and g's initialiser dereferences both pointers.
    std::unique_ptr<Vga> vga = std::make_unique<Vga>();
    std::unique_ptr<Cga> cga = std::make_unique<Cga>();
    Graphics g{*vga, *cga};
};

// Halves go to the even neighbour, so 0.5 becomes 0 but 1.5 becomes 2. Reading rounds in the same
// way as drawing: (1.6, 2.4) finds the pixel set through (2.4, 1.6).
TEST_F(GraphicsTest, RealCoordinatesRoundToTheNearestPixelHalvesToEven) {
    g.SetPixel(2.4, 1.6, 1);  // (2, 2)
    g.SetPixel(0.5, 0, 2);    // (0, 0)
    g.SetPixel(1.5, 0, 3);    // (2, 0)
    EXPECT_EQ(Picture(4, 3),
              "2.3.\n"
              "....\n"
              "..1.\n");
    EXPECT_EQ(g.Pixel(1.6, 2.4), 1);
}

TEST_F(GraphicsTest, DrawingOffTheScreenIsClipped) {
    g.Line(-3, -3, 2, 2, 1);
    g.FilledBox(318, 198, 330, 210, 2);
    g.SetPixel(-1, 5, 3);
    g.SetPixel(320, 5, 3);
    // Colour 3 is shared by the two pixels just off the sides, this line and the NaN line, so the
    // later count of exactly 320 shows that only this one left anything.
    g.Line(0, 5, 1e12, 5, 3);  // far beyond the 16-bit range: still a clipped line
    g.Line(std::numeric_limits<double>::quiet_NaN(), 0, 5, 5, 3);
    EXPECT_EQ(Picture(4, 4),
              "1...\n"
              ".1..\n"
              "..1.\n"
              "....\n");
    EXPECT_EQ(CountColour(1), 3);
    // Of the 13 x 13 box only columns 318 and 319 of rows 198 and 199 are on the screen, which
    // makes 4 pixels.
    EXPECT_EQ(CountColour(2), 4);
    EXPECT_EQ(g.Pixel(319, 199), 2);
    EXPECT_EQ(CountColour(3), 320);  // the whole of row 5
    EXPECT_EQ(g.Pixel(-1, 0), 0);
    EXPECT_EQ(g.Pixel(0, 1e9), 0);
}

// SetPixel leaves the pen at (1, 1), and each line leaves it at its own end. The second line
// starts on the first one's last pixel and repaints it, which is why row 1 ends in 3.
TEST_F(GraphicsTest, ThePenFollowsPixelsAndLineEnds) {
    g.SetPixel(1, 1, 1);
    g.LineFromPen(4, 1, 2);
    g.LineFromPen(4, 3, 3);
    EXPECT_EQ(g.PenX(), 4);
    EXPECT_EQ(g.PenY(), 3);
    EXPECT_EQ(Picture(5, 4),
              ".....\n"
              ".2223\n"
              "....3\n"
              "....3\n");
}

// The mask has 16 bits, so pixel 16 uses the top bit again: 0xF000 lights 0 to 3 and 16 to 19. The
// bits follow the drawing direction: 0x2222 has its first set bit third from the top, which lights
// pixel 2 when drawn from 0 but pixel 17 when drawn from 19.
TEST_F(GraphicsTest, StyleMasksAreLaidFromTheMostSignificantBitAndRepeat) {
    struct Case {
        uint16_t style;
        double x1, x2;
        const char* row;
    };
    const Case cases[] = {
        {0xAAAA, 0, 19, "1.1.1.1.1.1.1.1.1.1."},
        {0x2222, 0, 19, "..1...1...1...1...1."},
        {0x2222, 19, 0, ".1...1...1...1...1.."},  // from its first point, whichever end that is
        {0xF000, 0, 19, "1111............1111"},
        {0xFFFF, 0, 19, "11111111111111111111"},
    };
    for (const auto& c : cases) {
        g.Clear();
        g.Line(c.x1, 0, c.x2, 0, 1, c.style);
        EXPECT_EQ(Picture(20, 1), std::string(c.row) + "\n") << std::hex << c.style << " from " << c.x1;
    }
}

// The longer axis steps by one and the other is rounded to the nearest pixel. From (0, 0) to (2,
// 5), x runs through 0, 0.4, 0.8, 1.2, 1.6, 2 and so lands on 0, 0, 1, 1, 2, 2.
TEST_F(GraphicsTest, LinesIncludeBothEndsAndStepOnePixelAtATime) {
    g.Line(0, 0, 2, 5, 1);
    g.Line(3, 0, 8, 2, 2);
    EXPECT_EQ(Picture(9, 6),
              "1..22....\n"
              "1....22..\n"
              ".1.....22\n"
              ".1.......\n"
              "..1......\n"
              "..1......\n");
}

TEST_F(GraphicsTest, BoxesFromCornersInAnyOrder) {
    g.Box(4, 3, 1, 1, 1);
    g.FilledBox(7, 3, 6, 1, 2);
    // The pen ends at the second corner as given, not at the lower right one after sorting.
    EXPECT_EQ(g.PenX(), 6);
    EXPECT_EQ(g.PenY(), 1);
    EXPECT_EQ(Picture(9, 5),
              ".........\n"
              ".1111.22.\n"
              ".1..1.22.\n"
              ".1111.22.\n"
              ".........\n");
}

TEST_F(GraphicsTest, CircleOutlineIsRoundAndSymmetric) {
    g.Circle(5, 5, 3, 1);
    EXPECT_EQ(Picture(11, 11),
              "...........\n"
              "...........\n"
              "....111....\n"
              "...1...1...\n"
              "..1.....1..\n"
              "..1.....1..\n"
              "..1.....1..\n"
              "...1...1...\n"
              "....111....\n"
              "...........\n"
              "...........\n");
    g.Clear();
    // Radius 0 still draws the centre, and exactly once.
    g.Circle(2, 2, 0, 3);
    EXPECT_EQ(CountColour(3), 1);
    EXPECT_EQ(g.Pixel(2, 2), 3);
}

TEST_F(GraphicsTest, FloodFillPaintsInsideTheBorderOnly) {
    g.Box(0, 0, 6, 5, 2);
    g.SetPixel(3, 3, 3);  // not the border colour: painted over
    g.FloodFill(2, 2, 1, 2);
    EXPECT_EQ(Picture(8, 7),
              "2222222.\n"
              "2111112.\n"
              "2111112.\n"
              "2111112.\n"
              "2111112.\n"
              "2222222.\n"
              "........\n");
}

// The wall's pixels meet only at corners, so a fill that also stepped diagonally would slip
// between them and colour the far side.
TEST_F(GraphicsTest, FloodFillIsFourConnectedAndDoesNotLeakThroughDiagonals) {
    g.Line(0, 5, 5, 0, 2);  // a diagonal wall: pixels touch only at corners
    g.FloodFill(0, 0, 1, 2);
    EXPECT_EQ(Picture(7, 7),
              "111112.\n"
              "11112..\n"
              "1112...\n"
              "112....\n"
              "12.....\n"
              "2......\n"
              ".......\n");
}

// A seed on the border colour or off the screen paints nothing; the point is neither moved to the
// nearest edge nor to the nearest open pixel.
TEST_F(GraphicsTest, FloodFillDoesNothingOnTheBorderColourOrOffTheScreen) {
    g.Box(0, 0, 4, 4, 2);
    const std::string before = Picture(6, 6);
    g.FloodFill(0, 0, 1, 2);
    g.FloodFill(-1, 2, 1, 2);
    g.FloodFill(400, 2, 1, 2);
    EXPECT_EQ(Picture(6, 6), before);
    EXPECT_EQ(CountColour(1), 0);
}

TEST_F(GraphicsTest, FloodFillWithTheBorderColourAsPaintCoversTheWholeRegion) {
    // As the day mask is filled: paint and border both colour 2, and pixels
    // of the paint colour already inside do not stop the fill.
    g.Box(0, 0, 9, 9, 2);
    g.SetPixel(5, 5, 1);
    g.FloodFill(3, 3, 1, 2);
    // The inside is 8 x 8, which is 64 pixels including the one at (5, 5) that had the paint
    // colour before the fill.
    EXPECT_EQ(CountColour(1), 64);
    g.FloodFill(3, 3, 2, 2);  // the seed now has colour 1, not the border
    // The 64 inner pixels join the 36 of the outline. Here each painted pixel turns into border,
    // so the fill must not depend on telling the two apart afterwards.
    EXPECT_EQ(CountColour(2), 100);
}

// With no border anywhere, the screen's edges alone end the fill, and it has to reach all 307,200
// pixels from the middle.
TEST_F(GraphicsTest, FloodFillCoversAnEmptyVgaScreen) {
    g.SetTarget(ScreenMode::Vga);
    g.FloodFill(320, 240, 9, 15);
    EXPECT_EQ(CountColour(9), 640 * 480);
}

TEST_F(GraphicsTest, RectanglePutBackCombinesWithOrXorOrOverwrite) {
    g.SetTarget(ScreenMode::Vga);
    g.FilledBox(0, 0, 1, 0, 5);  // source: 5 5 / 3 0
    g.SetPixel(0, 1, 3);
    ImageBuffer buffer;
    g.GetRect(1, 1, 0, 0, buffer);  // corners in any order
    ASSERT_EQ(buffer.width, 2);
    ASSERT_EQ(buffer.height, 2);

    struct Case {
        PutMode mode;
        const char* picture;
    };
    // Worked out pixel by pixel for stored 5 5 / 3 0 over 7 2 / 10 12: OR gives 7 7 / 11 12 and
    // XOR gives 2 7 / 9 12. Overwrite also lays down the stored 0, so colour 0 is not transparent.
    const Case cases[] = {
        {PutMode::Or, "77\nbc\n"},
        {PutMode::Xor, "27\n9c\n"},
        {PutMode::Overwrite, "55\n3.\n"},
    };
    for (const auto& c : cases) {
        // The background is laid afresh for each mode, because the put before has changed these
        // four pixels.
        g.FilledBox(10, 10, 11, 11, 12);  // background: 7 2 / 10 12
        g.SetPixel(10, 10, 7);
        g.SetPixel(11, 10, 2);
        g.SetPixel(10, 11, 10);
        g.PutRect(buffer, 10, 10, c.mode);
        std::string s;
        for (int y = 10; y < 12; ++y) {
            for (int x = 10; x < 12; ++x) {
                const int v = g.Pixel(x, y);
                s += v == 0 ? '.' : "0123456789abcdef"[v];
            }
            s += '\n';
        }
        EXPECT_EQ(s, c.picture) << static_cast<int>(c.mode);
    }
}

TEST_F(GraphicsTest, RectanglePutBackIsClippedAtTheEdges) {
    g.FilledBox(0, 0, 2, 2, 3);
    ImageBuffer buffer;
    g.GetRect(0, 0, 2, 2, buffer);
    g.Clear();
    g.PutRect(buffer, 318, 198, PutMode::Overwrite);
    g.PutRect(buffer, -2, -2, PutMode::Overwrite);
    // At (318, 198) the upper left 2 x 2 of the copy is visible, at (-2, -2) only its last pixel.
    EXPECT_EQ(CountColour(3), 4 + 1);
    EXPECT_EQ(g.Pixel(319, 199), 3);
    EXPECT_EQ(g.Pixel(0, 0), 3);
}

// A VGA row takes whole bytes in each of 4 planes: 576 pixels are 72 bytes, times 4 planes and 207
// rows is 59,616, plus 4 for the header makes 29,810 words. Nine pixels need a second byte per
// plane. A CGA byte holds 4 pixels, so 320 are 80 bytes.
TEST_F(GraphicsTest, RectangleSizeInWordsMatchesThePackedLayout) {
    g.SetTarget(ScreenMode::Vga);
    EXPECT_EQ(g.RectWords(576, 207), 29810);
    EXPECT_EQ(g.RectWords(1, 1), 4);  // 4 header bytes + 1 byte in each of 4 planes
    EXPECT_EQ(g.RectWords(9, 1), 6);
    g.SetTarget(ScreenMode::Cga);
    EXPECT_EQ(g.RectWords(320, 200), 8002);  // 16,000 bytes of pixels + width and height
    EXPECT_EQ(g.RectWords(1, 1), 3);         // 5 bytes, rounded up to words
}

TEST_F(GraphicsTest, RectangleCopyThatDoesNotFitItsBufferIsRefused) {
    g.SetTarget(ScreenMode::Vga);
    ImageBuffer buffer;
    buffer.capacityWords = 31001;
    g.GetRect(63, 34, 638, 240, buffer);  // 576 x 207: fits
    EXPECT_EQ(buffer.width, 576);
    // One word less than the 29,810 this rectangle needs.
    buffer.capacityWords = 29809;
    EXPECT_THROW(g.GetRect(63, 34, 638, 240, buffer), ProgramError);
    EXPECT_EQ(buffer.width, 576);  // the refused copy left the buffer alone
    EXPECT_EQ(buffer.pixels.size(), 576u * 207u);
}

TEST_F(GraphicsTest, RectangleCopyAndPutBackBeyondSixteenBitsAreRefused) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    struct Case {
        int x1, y1, x2, y2;
    };
    // Corners must lie within -32768..32767. The first two would overflow an int when their size
    // is computed; the third is only 6 x 6 and is refused for its place, not its size; the last
    // two are one step outside.
    const Case refused[] = {{kMin, 0, kMax, 0}, {0, kMin, 0, kMax}, {kMin, kMin, kMin + 5, kMin + 5}, {-32769, 0, 0, 0}, {0, 0, 32768, 0}};
    for (const ScreenMode mode : {ScreenMode::Vga, ScreenMode::Cga}) {
        g.SetTarget(mode);
        for (const Case& c : refused) {
            ImageBuffer buffer;
            EXPECT_THROW(g.GetRect(c.x1, c.y1, c.x2, c.y2, buffer), ProgramError)
                << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
            EXPECT_EQ(buffer.width, 0);
        }
        g.SetPixel(5, 0, 3);
        ImageBuffer widest;
        g.GetRect(-32768, 0, 32767, 0, widest);  // the widest copy the corners allow, across the screen
        ASSERT_EQ(widest.width, 65536);
        // Column 0 of the copy is x = -32768, so screen pixel 5 is stored at index 32773. Putting
        // the copy back at -32768 brings it to x = 5 again.
        EXPECT_EQ(widest.pixels[32768 + 5], 3);
        EXPECT_EQ(widest.pixels[32768 + 4], 0);
        for (const auto& [x, y] : {std::pair{kMin, 0}, {0, kMax}, {32768, 0}, {0, -32769}})
            EXPECT_THROW(g.PutRect(widest, x, y, PutMode::Xor), ProgramError) << x << "," << y;
        g.PutRect(widest, -32768, 1, PutMode::Xor);  // from the farthest place allowed, onto the screen
        EXPECT_EQ(g.Pixel(5, 1), 3);
        EXPECT_EQ(g.Pixel(4, 1), 0);
    }
}

}  // namespace
