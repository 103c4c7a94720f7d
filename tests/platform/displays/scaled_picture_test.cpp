// Area-wise nearest-neighbour scaling against the plain per-pixel rule, and
// a window kept up to date area by area against one drawn whole.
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

TEST(ScaledPicture, AreasFollowThePerPixelRuleWithClipping) {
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
            for (int end = first; end <= c.height; ++end)
                for (int left = 0; left <= c.width; ++left)
                    for (int right = left; right <= c.width; right += 2) {
                        const PixelRect area{left, first, right - left, end - first};
                        std::vector<uint32_t> target(static_cast<size_t>(c.targetWidth) * c.targetHeight, 7);
                        const PixelRect drawn = ScaleArea(frame, c.width, c.height, area, c.picture,
                                                          {target.data(), c.targetWidth, c.targetHeight, c.targetWidth});
                        for (int y = 0; y < c.targetHeight; ++y)
                            for (int x = 0; x < c.targetWidth; ++x) {
                                const int rx = x - c.picture.x, ry = y - c.picture.y;
                                const bool inPicture = rx >= 0 && rx < c.picture.width && ry >= 0 && ry < c.picture.height;
                                const int sx = inPicture ? rx * c.width / c.picture.width : -1;
                                const int sy = inPicture ? ry * c.height / c.picture.height : -1;
                                const bool inArea = inPicture && sy >= first && sy < end && sx >= left && sx < right;
                                const uint32_t expected = inArea ? frame[static_cast<size_t>(sy) * c.width + sx] : 7;
                                ASSERT_EQ(target[static_cast<size_t>(y) * c.targetWidth + x], expected)
                                    << "rows " << first << ".." << end << ", columns " << left << ".." << right << " at " << x
                                    << ',' << y;
                                const bool inDrawn = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y &&
                                                     y < drawn.y + drawn.height;
                                ASSERT_EQ(inDrawn, inArea)
                                    << "rows " << first << ".." << end << ", columns " << left << ".." << right << " at " << x
                                    << ',' << y;
                            }
                    }
    }
}

TEST(ScaledPicture, RedrawingOnlyTheChangedAreasMatchesAWholeRedraw) {
    std::mt19937 random(9);
    const int width = 10, height = 7, gap = 2;
    const PixelRect picture{1, 2, 20, 17};
    const TargetPixels shape{nullptr, 23, 20, 23};
    std::vector<uint32_t> shown = RandomFrame(random, width, height);
    std::vector<uint32_t> kept(static_cast<size_t>(shape.width) * shape.height, 0);
    ScaleArea(shown, width, height, {0, 0, width, height}, picture, {kept.data(), shape.width, shape.height, shape.pitch});
    EXPECT_TRUE(ChangedBands(shown, shown, width, gap).empty());
    EXPECT_EQ(ChangedBands({}, shown, width, gap), (std::vector<std::pair<int, int>>{{0, height}}));
    std::vector<PixelRect> areas;
    for (int step = 0; step < 200; ++step) {
        std::vector<uint32_t> next = shown;
        for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
            next[random() % next.size()] ^= 1 + random() % 15;
        // The runs a renderer reports: the pixels of each row from its first change to its last.
        std::vector<RowSpan> changed(height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (next[static_cast<size_t>(y) * width + x] != shown[static_cast<size_t>(y) * width + x])
                    changed[static_cast<size_t>(y)] = Joined(changed[static_cast<size_t>(y)], {x, x + 1});
        ChangedAreas(changed, gap, areas);
        for (size_t i = 1; i < areas.size(); ++i)
            ASSERT_GE(areas[i].y - (areas[i - 1].y + areas[i - 1].height), gap) << "step " << step << ": areas closer than the gap";
        const auto bands = ChangedBands(shown, next, width, gap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (next[static_cast<size_t>(y) * width + x] == shown[static_cast<size_t>(y) * width + x]) continue;
                const bool inArea = std::any_of(areas.begin(), areas.end(), [&](const PixelRect& a) {
                    return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
                });
                const bool inBand = std::any_of(bands.begin(), bands.end(), [y](auto b) { return y >= b.first && y < b.second; });
                ASSERT_TRUE(inArea && inBand) << "step " << step << " at " << x << ',' << y;
            }
        for (const PixelRect& area : areas)
            ScaleArea(next, width, height, area, picture, {kept.data(), shape.width, shape.height, shape.pitch});
        std::vector<uint32_t> whole(kept.size(), 0);
        ScaleArea(next, width, height, {0, 0, width, height}, picture, {whole.data(), shape.width, shape.height, shape.pitch});
        ASSERT_EQ(kept, whole) << "step " << step;
        shown = next;
    }
}
