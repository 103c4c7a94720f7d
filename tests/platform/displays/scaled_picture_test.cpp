// Band-wise nearest-neighbour scaling against the plain per-pixel rule, and
// a window kept up to date band by band against one drawn whole.
#include "platform/displays/scaled_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::vector<uint32_t> RandomFrame(std::mt19937& random, int width, int height) {
    std::vector<uint32_t> frame(static_cast<size_t>(width) * height);
    for (uint32_t& pixel : frame) pixel = 0xFF000000u | (random() % 16);
    return frame;
}

}  // namespace

TEST(ScaledPicture, BandsFollowThePerPixelRuleWithClipping) {
    std::mt19937 random(5);
    struct Case {
        int width, height;
        PixelRect picture;
        int targetWidth, targetHeight;
    };
    const Case cases[] = {
        {8, 5, {0, 0, 16, 10}, 16, 10},   // twice
        {8, 5, {3, 2, 8, 6}, 14, 9},      // 5 rows shown as 6, off centre
        {7, 5, {-2, -1, 11, 13}, 8, 10},  // larger than the target: clipped
        {6, 4, {1, 1, 4, 3}, 6, 5},       // shrunk
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> frame = RandomFrame(random, c.width, c.height);
        for (int first = 0; first <= c.height; ++first)
            for (int end = first; end <= c.height; ++end) {
                std::vector<uint32_t> target(static_cast<size_t>(c.targetWidth) * c.targetHeight, 7);
                const PixelRect drawn = ScaleRows(frame, c.width, c.height, first, end, c.picture,
                                                  {target.data(), c.targetWidth, c.targetHeight, c.targetWidth});
                for (int y = 0; y < c.targetHeight; ++y)
                    for (int x = 0; x < c.targetWidth; ++x) {
                        const int rx = x - c.picture.x, ry = y - c.picture.y;
                        const bool inPicture = rx >= 0 && rx < c.picture.width && ry >= 0 && ry < c.picture.height;
                        const int sx = inPicture ? rx * c.width / c.picture.width : -1;
                        const int sy = inPicture ? ry * c.height / c.picture.height : -1;
                        const bool inBand = inPicture && sy >= first && sy < end;
                        const uint32_t expected = inBand ? frame[static_cast<size_t>(sy) * c.width + sx] : 7;
                        ASSERT_EQ(target[static_cast<size_t>(y) * c.targetWidth + x], expected)
                            << first << ".." << end << " at " << x << ',' << y;
                        const bool inDrawn = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y &&
                                             y < drawn.y + drawn.height;
                        ASSERT_EQ(inDrawn, inBand) << first << ".." << end << " at " << x << ',' << y;
                    }
            }
    }
}

TEST(ScaledPicture, RedrawingOnlyTheChangedBandsMatchesAWholeRedraw) {
    std::mt19937 random(9);
    const int width = 10, height = 7;
    const PixelRect picture{1, 2, 20, 17};
    const TargetPixels shape{nullptr, 23, 20, 23};
    std::vector<uint32_t> shown = RandomFrame(random, width, height);
    std::vector<uint32_t> kept(static_cast<size_t>(shape.width) * shape.height, 0);
    ScaleRows(shown, width, height, 0, height, picture, {kept.data(), shape.width, shape.height, shape.pitch});
    EXPECT_TRUE(ChangedBands(shown, shown, width, 2).empty());
    EXPECT_EQ(ChangedBands({}, shown, width, 2), (std::vector<std::pair<int, int>>{{0, height}}));
    for (int step = 0; step < 200; ++step) {
        std::vector<uint32_t> next = shown;
        for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
            next[random() % next.size()] ^= 1 + random() % 15;
        const auto bands = ChangedBands(shown, next, width, 2);
        for (size_t i = 1; i < bands.size(); ++i)
            ASSERT_GE(bands[i].first - bands[i - 1].second, 2) << "step " << step << ": bands closer than the gap";
        for (int row = 0; row < height; ++row) {
            const bool differs = !std::equal(shown.begin() + row * width, shown.begin() + (row + 1) * width,
                                             next.begin() + row * width);
            const bool inBand = std::any_of(bands.begin(), bands.end(), [row](auto b) { return row >= b.first && row < b.second; });
            if (differs) {
                ASSERT_TRUE(inBand) << "step " << step << " row " << row;
            }
        }
        for (const auto& [first, end] : bands)
            ScaleRows(next, width, height, first, end, picture, {kept.data(), shape.width, shape.height, shape.pitch});
        std::vector<uint32_t> whole(kept.size(), 0);
        ScaleRows(next, width, height, 0, height, picture, {whole.data(), shape.width, shape.height, shape.pitch});
        ASSERT_EQ(kept, whole) << "step " << step;
        shown = next;
    }
}
