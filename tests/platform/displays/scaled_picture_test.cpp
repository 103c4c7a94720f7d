// Area-weighted scaling of frame rectangles against the shares of each frame
// pixel worked out per pixel, a window kept up to date rectangle by rectangle
// against one drawn whole, and the pointer laid over the scaled picture as
// over the frame.
#include "platform/displays/scaled_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "platform/devices/frame_render.h"
#include "platform/devices/mouse.h"

namespace {

// Values stay in 0 to 15, the indices TestColours fills. The generator comes in by reference, so
// each call moves it on and successive frames differ, while a fixed seed makes a failing run
// repeatable.
std::vector<uint8_t> RandomFrame(std::mt19937& random, int width, int height) {
    std::vector<uint8_t> frame(static_cast<size_t>(width) * height);
    for (uint8_t& pixel : frame) pixel = static_cast<uint8_t>(random() % 16);
    return frame;
}

// Opaque colours whose three channels step by 0x11, 0x0F and 0x0D, so that a mixed-up channel
// shows. At index 15 they reach 0xFF, 0xE1 and 0xC3, so no channel carries into the next.
ArgbColours TestColours() {
    ArgbColours colours{};
    for (uint32_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | i * 0x00110F0Du;
    return colours;
}

// A drawing surface that owns its pixels. Target() hands out a pointer into the vector, with the
// width as the row length too, so it must be taken from the very window to be drawn on and holds
// only while that window's vector is neither resized nor replaced.
struct Window {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    Window(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    TargetPixels Target() { return {pixels.data(), width, height, width}; }
};

// The share of target pixel `at` (of pictureSize across) that frame pixel
// `source` (of frameSize) covers, from the picture's proportions in real
// numbers; shrinking, the nearest frame pixel takes the whole.
double ShareOf(int source, int at, int frameSize, int pictureSize) {
    // Integer division picks the one source. With 6 columns shown as 4, targets 0 to 3 take
    // columns 0, 1, 3 and 4, so columns 2 and 5 appear nowhere.
    if (pictureSize < frameSize) return source == at * frameSize / pictureSize ? 1 : 0;
    // The target pixel's edges in frame units. With 8 columns shown as 13, target 1 runs from
    // 0.615 to 1.231: column 0 has 0.625 of it and column 1 the other 0.375.
    const double begin = static_cast<double>(at) * frameSize / pictureSize;
    const double end = static_cast<double>(at + 1) * frameSize / pictureSize;
    const double overlap = std::min(end, source + 1.0) - std::max(begin, static_cast<double>(source));
    // Pixels that don't meet give a negative overlap, hence the floor at 0. An edge that falls on
    // a whole frame pixel divides exactly, so a pixel that merely touches it gets 0, and callers
    // may test the share against 0.
    return std::max(overlap, 0.0) / (end - begin);
}

// One channel (shift 16, 8 or 0) of a target pixel as the covered frame
// pixels' colours weighted by their shares.
double ExpectedChannel(const std::vector<uint8_t>& frame, const ArgbColours& colours, int width, int height,
                       const PixelRect& picture, int rx, int ry, int shift) {
    // A target position outside the picture has no share in any frame pixel, so its sum stays 0
    // and callers need not clip first.
    double sum = 0;
    for (int sy = 0; sy < height; ++sy) {
        const double rowShare = ShareOf(sy, ry, height, picture.height);
        if (rowShare == 0) continue;
        for (int sx = 0; sx < width; ++sx) {
            // The scaling is separable: a pixel's share of the area is its share of the height
            // times its share of the width.
            const double share = rowShare * ShareOf(sx, rx, width, picture.width);
            sum += share * ((colours[frame[static_cast<size_t>(sy) * width + sx]] >> shift) & 0xFF);
        }
    }
    return sum;
}

}  // namespace

TEST(ScaledPicture, RectanglesFollowTheAreaRuleWithClipping) {
    std::mt19937 random(5);
    const ArgbColours colours = TestColours();
    struct Case {
        int width, height;
        PixelRect picture;
        int targetWidth, targetHeight;
    };
    const Case cases[] = {
        {8, 5, {0, 0, 16, 10}, 16, 10},   // twice: two pixels a word
        {8, 5, {0, 0, 16, 10}, 15, 10},   // the last column cut in half
        {8, 5, {1, 1, 24, 15}, 26, 17},   // three times, off centre
        {8, 5, {3, 2, 8, 6}, 14, 9},      // 5 rows shown as 6
        {7, 5, {-3, -1, 14, 13}, 8, 10},  // twice across but larger than the target: clipped mid-pixel
        {8, 5, {0, 0, 13, 12}, 13, 12},   // 1.625 across, 2.4 down (a text screen's rows)
        {6, 4, {1, 1, 4, 3}, 6, 5},       // shrunk
        {6, 4, {0, 1, 4, 9}, 6, 10},      // shrunk across, enlarged down
    };
    for (const Case& c : cases) {
        // True when each target pixel lies within a single frame pixel, so nothing is mixed and
        // the colours must match exactly. 8 x 5 shown as 24 x 15 qualifies; shown as 8 x 6 it does
        // not, as 6 rows are no multiple of 5.
        const bool wholeFactors = c.picture.width % c.width == 0 && c.picture.height % c.height == 0;
        const std::vector<uint8_t> frame = RandomFrame(random, c.width, c.height);
        // The fill of 7 has a zero top byte, so it can't be taken for a drawn pixel, which must
        // have 0xFF there.
        const Window blank(c.targetWidth, c.targetHeight, 7);
        // The whole picture as the shares give it, channel by channel.
        std::vector<std::array<double, 3>> expected(blank.pixels.size());
        // Worked out once for all the parts of a case, from the whole frame: a target pixel on a
        // part's edge must still mix in the neighbours outside the part, or partial redraws would
        // leave seams.
        for (int ty = 0; ty < c.targetHeight; ++ty)
            for (int tx = 0; tx < c.targetWidth; ++tx)
                for (int channel = 0; channel < 3; ++channel)
                    expected[static_cast<size_t>(ty) * c.targetWidth + tx][static_cast<size_t>(channel)] =
                        ExpectedChannel(frame, colours, c.width, c.height, c.picture, tx - c.picture.x,
                                        ty - c.picture.y, 16 - 8 * channel);
        // Goes through each rectangle that fits in the frame, including the empty ones and those
        // starting at the far edge. An 8 x 5 frame has 45 column ranges and 21 row ranges, 945
        // parts in all.
        for (int x = 0; x <= c.width; ++x)
            for (int w = 0; x + w <= c.width; ++w)
                for (int y = 0; y <= c.height; ++y)
                    for (int h = 0; y + h <= c.height; ++h) {
                        // A fresh copy for each part, so pixels drawn for an earlier one can't
                        // hide a gap. The geometry below points into this copy and so has to be
                        // built after it.
                        Window window = blank;
                        const PictureGeometry geometry{c.width, c.height, c.picture, window.Target()};
                        const PixelRect part{x, y, w, h};
                        const PixelRect drawn = ScaleRect(frame, colours, part, geometry);
                        EXPECT_EQ(drawn, TargetRectOf(part, geometry));
                        for (int ty = 0; ty < c.targetHeight; ++ty)
                            for (int tx = 0; tx < c.targetWidth; ++tx) {
                                const std::string where = "part " + std::to_string(x) + ',' + std::to_string(y) + ' ' +
                                                          std::to_string(w) + 'x' + std::to_string(h) + " at " +
                                                          std::to_string(tx) + ',' + std::to_string(ty);
                                const int rx = tx - c.picture.x, ry = ty - c.picture.y;
                                const bool inPicture = rx >= 0 && rx < c.picture.width && ry >= 0 && ry < c.picture.height;
                                // Drawn where any frame pixel of the part has a share.
                                bool inPart = false;
                                // With 5 rows shown as 6, target row 1 covers 0.833 to 1.667, so a
                                // part holding either row 0 or row 1 must draw it. Outside the
                                // picture the loop doesn't run and the answer stays false.
                                for (int sy = y; inPicture && sy < y + h; ++sy)
                                    for (int sx = x; sx < x + w; ++sx)
                                        inPart = inPart || (ShareOf(sy, ry, c.height, c.picture.height) > 0 &&
                                                            ShareOf(sx, rx, c.width, c.picture.width) > 0);
                                const uint32_t pixel = window.pixels[static_cast<size_t>(ty) * c.targetWidth + tx];
                                const bool inDrawn = tx >= drawn.x && tx < drawn.x + drawn.width && ty >= drawn.y &&
                                                     ty < drawn.y + drawn.height;
                                // The returned rectangle must be exact, neither too small nor too
                                // large. It holds no pixel for an empty part, nor for one made up
                                // only of columns that shrinking skips.
                                ASSERT_EQ(inDrawn, inPart) << where;
                                if (!inPart) {
                                    ASSERT_EQ(pixel, 7u) << where;
                                    continue;
                                }
                                ASSERT_EQ(pixel >> 24, 0xFFu) << where;
                                for (int channel = 0; channel < 3; ++channel)
                                    // Whole factors give frame colours exactly; mixtures are rounded to 1/256.
                                    ASSERT_NEAR((pixel >> (16 - 8 * channel)) & 0xFF,
                                                expected[static_cast<size_t>(ty) * c.targetWidth + tx][channel],
                                                wholeFactors ? 0 : 2)
                                        << where << " channel " << channel;
                            }
                    }
    }
}

// One window is kept across 300 small changes by redrawing just the changed rectangles, and after
// each step must equal a window drawn whole from the same frame.
TEST(ScaledPicture, RedrawingOnlyTheChangedRectanglesMatchesAWholeRedraw) {
    std::mt19937 random(9);
    const ArgbColours colours = TestColours();
    const int width = 10, height = 7;
    std::vector<uint8_t> shown = RandomFrame(random, width, height);
    Window kept(23, 20, 0);
    const PictureGeometry geometry{width, height, {1, 2, 20, 17}, kept.Target()};
    // The kept window needs one full drawing first, since the steps below redraw only what differs
    // from the frame before.
    ScaleRect(shown, colours, {0, 0, width, height}, geometry);
    std::vector<RowSpan> spans;
    std::vector<PixelRect> rects;
    for (int step = 0; step < 300; ++step) {
        std::vector<uint8_t> next = shown;
        // Up to two changes a step, so some steps change nothing. XOR with 1 to 15 alters the
        // pixel yet keeps it below 16; two equal changes to one pixel cancel out.
        for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
            next[random() % next.size()] ^= static_cast<uint8_t>(1 + random() % 15);
        ChangedSpans(shown, next, width, spans);
        ChangedRects(spans, 2, rects);
        for (size_t i = 1; i < rects.size(); ++i)
            ASSERT_GE(rects[i].y - (rects[i - 1].y + rects[i - 1].height), 2) << "step " << step << ": closer than the gap";
        // Checked one way only: a changed pixel must lie in a rectangle, but a rectangle may also
        // hold unchanged pixels between the changes.
        for (int i = 0; i < width * height; ++i) {
            const int x = i % width, y = i / width;
            const bool inRect = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            });
            if (shown[i] != next[i]) {
                ASSERT_TRUE(inRect) << "step " << step << " pixel " << x << ',' << y;
            }
        }
        // Scaled from the new frame, not the old one, because target pixels at a rectangle's edge
        // take in frame pixels around it as well.
        for (const PixelRect& rect : rects) ScaleRect(next, colours, rect, geometry);
        // The same fill as the kept window's, so the comparison also covers the margin round the
        // picture, which no redraw may touch.
        Window whole(23, 20, 0);
        ScaleRect(next, colours, {0, 0, width, height}, {width, height, geometry.picture, whole.Target()});
        ASSERT_EQ(kept.pixels, whole.pixels) << "step " << step;
        shown = next;
    }
}

TEST(ScaledPicture, ChangedSpansAndRectanglesAreTheSmallestThatHoldEveryChange) {
    std::mt19937 random(11);
    const int width = 37, height = 9;  // rows of four words and a few bytes
    std::vector<RowSpan> spans;
    std::vector<PixelRect> rects;
    ChangedSpans({}, RandomFrame(random, width, height), width, spans);  // no frame before: every pixel
    EXPECT_EQ(spans, std::vector<RowSpan>(height, RowSpan{0, width}));
    for (int step = 0; step < 500; ++step) {
        const std::vector<uint8_t> before = RandomFrame(random, width, height);
        std::vector<uint8_t> now = before;
        for (int changes = static_cast<int>(random() % 5); changes > 0; --changes)
            now[random() % now.size()] ^= static_cast<uint8_t>(1 + random() % 15);
        // Per pixel: each changed row's columns, rows joined into bands fewer than 3 rows apart.
        std::vector<RowSpan> expectedSpans(height);
        std::vector<PixelRect> expected;
        for (int y = 0; y < height; ++y) {
            // Start values that mean no change: first stays at or above end unless a differing
            // pixel is found. Such a row keeps its default span, which ChangedSpans must match.
            int first = width, end = 0;
            for (int x = 0; x < width; ++x)
                if (before[static_cast<size_t>(y) * width + x] != now[static_cast<size_t>(y) * width + x]) {
                    first = std::min(first, x);
                    end = x + 1;
                }
            if (first >= end) continue;
            expectedSpans[static_cast<size_t>(y)] = SpanTo(first, end);
            // The difference is the number of unchanged rows between. After a band ending with row
            // 2, a change in row 5 leaves two and joins it; one in row 6 leaves three and starts a
            // new band.
            if (!expected.empty() && y - (expected.back().y + expected.back().height) < 3) {
                // Both sides are worked out before the band is overwritten, as they read its old x
                // and width. Joining row 5 to a band that starts at row 2 gives a height of 5 + 1
                // - 2 = 4.
                PixelRect& band = expected.back();
                const int left = std::min(band.x, first), right = std::max(band.x + band.width, end);
                band = {left, band.y, right - left, y + 1 - band.y};
            } else {
                expected.push_back({first, y, end - first, 1});
            }
        }
        ChangedSpans(before, now, width, spans);
        ASSERT_EQ(spans, expectedSpans) << "step " << step;
        // The gap given here has to agree with the 3 in the joining test above.
        ChangedRects(spans, 3, rects);
        ASSERT_EQ(rects, expected) << "step " << step;
    }
}

TEST(ScaledPicture, ThePointerCoversItsPixelsScaledAsItCoversThemInTheFrame) {
    Mouse mouse;
    mouse.SetDriverInstalled(true);
    mouse.MoveTo(5, 3);
    const PointerImage arrow = PointerImageOf(mouse);  // never given a shape: the standard arrow
    // The 16 x 16 pointer cut off at the frame's edges: 12 - 5 = 7 columns and 9 - 3 = 6 rows
    // remain.
    EXPECT_EQ((PointerRect(arrow, 12, 9)), (PixelRect{5, 3, 7, 6}));
    // The highest bit is the leftmost pixel, so row 0 blackens its first two pixels; the 0x4000
    // below is the second pixel of row 1.
    EXPECT_EQ(arrow.screenMask[0], 0x3FFF);
    EXPECT_EQ(arrow.cursorMask[1], 0x4000);
    // Sixteen screen mask rows, then sixteen cursor mask rows. Screen rows left at 0 blacken all
    // their pixels, so the two that row 1 then inverts come out white.
    uint16_t masks[32] = {};
    masks[0] = 0x7FFF;       // row 0: only the leftmost pixel turns black
    masks[16 + 1] = 0xC000;  // row 1: the two leftmost pixels inverted
    mouse.SetPointerShape(1, 1, masks);
    const PointerImage shape = PointerImageOf(mouse);
    EXPECT_EQ(shape.left, 4);  // the hot spot at the position
    EXPECT_EQ(shape.top, 2);

    std::mt19937 random(3);
    const ArgbColours colours = TestColours();
    const int width = 12, height = 9;
    const std::vector<uint8_t> frame = RandomFrame(random, width, height);
    for (const PointerImage& pointer : {arrow, shape}) {
        // In the frame: pixels in their colours, then the pointer's rule applied per pixel.
        std::vector<uint32_t> expectedFrame(frame.size());
        // Colours rather than indices, since the pointer inverts the colour itself.
        for (size_t i = 0; i < frame.size(); ++i) expectedFrame[i] = colours[frame[i]];
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx) {
                const int x = pointer.left + dx, y = pointer.top + dy;
                if (x < 0 || x >= width || y < 0 || y >= height) continue;
                uint32_t& pixel = expectedFrame[static_cast<size_t>(y) * width + x];
                // The order matters: black first, then the inversion, so a pixel with its screen
                // bit clear and its cursor bit set ends white. The XOR value leaves the top byte
                // alone, and the pixel stays opaque.
                if (!(pointer.screenMask[dy] & (0x8000 >> dx))) pixel = 0xFF000000u;
                if (pointer.cursorMask[dy] & (0x8000 >> dx)) pixel ^= 0x00FFFFFFu;
            }
        Window window(26, 28, 1);  // twice across, 9 rows shown as 27
        const PictureGeometry geometry{width, height, {1, 0, 24, 27}, window.Target()};
        // The picture has to be there before the pointer, which inverts what lies under it.
        ScaleRect(frame, colours, {0, 0, width, height}, geometry);
        DrawPointer(pointer, geometry);
        // Just the picture's own area, mapped back to the frame: target 11,9 gives column (11 - 1)
        // / 2 = 5 and row 9 * 9 / 27 = 3, the arrow's top left pixel. Both factors are whole, so
        // the match is exact.
        for (int ty = 0; ty < 27; ++ty)
            for (int tx = 1; tx < 25; ++tx)
                ASSERT_EQ(window.pixels[static_cast<size_t>(ty) * 26 + tx],
                          expectedFrame[static_cast<size_t>(ty * height / 27) * width + (tx - 1) / 2])
                    << tx << ',' << ty;
        EXPECT_EQ(window.pixels[0], 1u);  // outside the picture, untouched
    }
}
