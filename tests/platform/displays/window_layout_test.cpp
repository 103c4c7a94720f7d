// The window's proportions: the picture's place at any window size, the
// first and smallest windows, and the pointer's way back from a window pixel
// to the frame pixel that pixel shows most of.
#include "platform/displays/window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(WindowLayout, ThePictureIsTheLargestFourThirdsThatFitsCentred) {
    struct Case {
        int width, height;
        PixelRect picture;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},        // one to one
        {1280, 960, {0, 0, 1280, 960}},      // twice
        {1920, 1440, {0, 0, 1920, 1440}},    // three times
        {1366, 768, {171, 0, 1024, 768}},    // a laptop's full screen: the whole height
        {1920, 1080, {240, 0, 1440, 1080}},  // full HD
        {1500, 1100, {18, 1, 1464, 1098}},   // a window a little taller than 4:3
        {1000, 750, {0, 0, 1000, 750}},
        {1000, 2000, {0, 625, 1000, 750}},  // tall: bands above and below
        {3, 2, {1, 1, 0, 0}},               // too small for any picture
    };
    for (const Case& c : cases) EXPECT_EQ(PictureRectIn(c.width, c.height), c.picture) << c.width << " x " << c.height;
}

TEST(WindowLayout, TheFirstWindowTakesMostOfTheUsableAreaAndNeverLessThanOnePixelAPixel) {
    struct Case {
        int usableWidth, usableHeight;
        WindowSize first;
    };
    const Case cases[] = {
        {1366, 740, {836, 627}},     // 1366 x 768 less a panel
        {1920, 1050, {1188, 891}},   // full HD less a panel
        {1600, 1200, {1360, 1020}},  // 4:3 screen
        {3840, 2160, {2448, 1836}},  // 4K
        {800, 600, {680, 510}},
        {700, 540, {640, 480}},  // small: the minimum, though over 85%
        {640, 480, {640, 480}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstWindowSize(c.usableWidth, c.usableHeight), c.first) << c.usableWidth << " x " << c.usableHeight;
}

// Each window pixel of a picture at any size points at the frame pixel that
// covers the largest share of it, so a click lands where the user sees the
// pixel; outside the picture, at the nearest edge.
TEST(WindowLayout, APointerAtAnyWindowSizeLandsOnTheFramePixelItShowsMostOf) {
    const struct {
        int width, height;
    } frames[] = {{640, 480}, {640, 400}, {320, 200}};
    for (const auto& frame : frames)
        for (const WindowSize window : {WindowSize{640, 480}, WindowSize{1000, 750}, WindowSize{1366, 768},
                                        WindowSize{1500, 1100}, WindowSize{1920, 1440}, WindowSize{700, 900}}) {
            const PixelRect picture = PictureRectIn(window.width, window.height);
            for (int x = 0; x < window.width; ++x) {
                const int column = FramePixelAt(x, picture.y, picture, frame.width, frame.height).x;
                const int inside = std::clamp(x - picture.x, 0, picture.width - 1);
                // The shares of the columns around the one chosen, in 1/P units of a frame column.
                const auto share = [&](int c) {
                    const long long begin = static_cast<long long>(inside) * frame.width;
                    const long long end = begin + frame.width;
                    return std::max(0LL, std::min(end, (c + 1LL) * picture.width) - std::max(begin, 1LL * c * picture.width));
                };
                ASSERT_GE(column, 0);
                ASSERT_LT(column, frame.width);
                ASSERT_GT(share(column), 0) << "window x " << x << " of " << window.width << ", frame " << frame.width;
                ASSERT_GE(share(column), share(column - 1)) << "window x " << x;
                ASSERT_GE(share(column), share(column + 1)) << "window x " << x;
            }
            // Down the picture the same rule, with its rows.
            for (int y = picture.y; y < picture.y + picture.height; ++y) {
                const int row = FramePixelAt(picture.x, y, picture, frame.width, frame.height).y;
                const AxisSample sample = AxisSampleAt(y - picture.y, frame.height, picture.height);
                ASSERT_EQ(row, sample.nextWeight > 128 ? sample.source + 1 : sample.source) << "window y " << y;
            }
            EXPECT_EQ(FramePixelAt(-5, -5, picture, frame.width, frame.height), (FramePixel{0, 0}));
            EXPECT_EQ(FramePixelAt(window.width + 5, window.height + 5, picture, frame.width, frame.height),
                      (FramePixel{frame.width - 1, frame.height - 1}));
        }
}

// Enlarged at any factor, every frame row and column keeps at least half of
// some target row or column: none is dropped however the factor falls.
TEST(WindowLayout, NoFrameRowIsLostAtAnyEnlargement) {
    for (const int frameSize : {200, 400, 480, 640})
        for (int pictureSize = frameSize; pictureSize <= 4 * frameSize; ++pictureSize) {
            std::vector<int> bestWeight(static_cast<size_t>(frameSize), 0);
            for (int at = 0; at < pictureSize; ++at) {
                const AxisSample sample = AxisSampleAt(at, frameSize, pictureSize);
                int& own = bestWeight[static_cast<size_t>(sample.source)];
                own = std::max(own, 256 - sample.nextWeight);
                if (sample.nextWeight > 0) {
                    int& next = bestWeight[static_cast<size_t>(sample.source + 1)];
                    next = std::max(next, sample.nextWeight);
                }
            }
            const auto weakest = std::min_element(bestWeight.begin(), bestWeight.end());
            ASSERT_GE(*weakest, 128) << frameSize << " shown as " << pictureSize << ": pixel "
                                     << weakest - bestWeight.begin();
        }
}
