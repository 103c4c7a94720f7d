// How a window opens from the last run's placement: at its size where the
// screens hold it, at its position only where that is on a screen now.
#include "platform/displays/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WindowPlacement, ARememberedPlacementIsTakenWhereTheScreensNowHoldIt) {
    // This first size differs from each remembered size in the table, so falling back to it cannot
    // be mistaken for keeping what was remembered.
    const WindowSize first{868, 651};
    // A window 1000 wide at left -1500 spans columns -1500 to -500. That misses this screen but
    // lies inside the second one below, which covers -1920 to 0, so the same placement keeps or
    // loses its position by the screen list alone.
    const std::vector<PixelRect> laptop = {{0, 0, 1366, 768}};
    // A second screen to the left of the first, taller.
    const std::vector<PixelRect> two = {{0, 0, 1366, 768}, {-1920, -300, 1920, 1200}};
    struct Case {
        const char* what;
        std::optional<WindowPlacement> remembered;
        std::vector<PixelRect> screens;
        WindowPlacement opening;
    };
    // The grip cases stand on either side of the limit. Left 1302 leaves 1366 - 1302 = 64 columns
    // showing and top 704 leaves 768 - 704 = 64 rows; 1303 or 705 leaves 63 and the position is
    // dropped, though the size stays. At top -686 a window 750 high ends at row 64, so its lowest
    // strip is grip enough.
    const Case cases[] = {
        {"nothing remembered: the first size, placed by the system", std::nullopt, laptop, {first, std::nullopt, false}},
        {"as remembered", WindowPlacement{{1000, 750}, WindowPosition{100, 50}, false}, laptop, {{1000, 750}, WindowPosition{100, 50}, false}},
        {"full screen, returning to its window", WindowPlacement{{1000, 750}, WindowPosition{100, 50}, true}, laptop, {{1000, 750}, WindowPosition{100, 50}, true}},
        {"no position told (Wayland)", WindowPlacement{{1000, 750}, std::nullopt, false}, laptop, {{1000, 750}, std::nullopt, false}},
        {"larger than any screen now: cut to the largest", WindowPlacement{{2400, 1800}, WindowPosition{0, 0}, false}, laptop, {{1366, 768}, WindowPosition{0, 0}, false}},
        {"on the screen that was unplugged", WindowPlacement{{1000, 750}, WindowPosition{-1500, 100}, false}, laptop, {{1000, 750}, std::nullopt, false}},
        {"on the second screen while it is there", WindowPlacement{{1000, 750}, WindowPosition{-1500, 100}, false}, two, {{1000, 750}, WindowPosition{-1500, 100}, false}},
        {"a grip of 64 points on the screen is enough", WindowPlacement{{1000, 750}, WindowPosition{1302, 704}, false}, laptop, {{1000, 750}, WindowPosition{1302, 704}, false}},
        {"63 across is not", WindowPlacement{{1000, 750}, WindowPosition{1303, 0}, false}, laptop, {{1000, 750}, std::nullopt, false}},
        {"63 down is not", WindowPlacement{{1000, 750}, WindowPosition{0, 705}, false}, laptop, {{1000, 750}, std::nullopt, false}},
        {"above the screen, its bottom on it", WindowPlacement{{1000, 750}, WindowPosition{0, -686}, false}, laptop, {{1000, 750}, WindowPosition{0, -686}, false}},
        {"no screen reported: the size as remembered, no position",
         WindowPlacement{{1000, 750}, WindowPosition{0, 0}, false},
         {},
         {{1000, 750}, std::nullopt, false}},
    };
    for (const Case& c : cases) {
        const WindowPlacement opening = OpeningPlacement(c.remembered, c.screens, first);
        // Compared part by part, so a failure tells which of the three went wrong, and in which
        // case.
        EXPECT_EQ(opening.size, c.opening.size) << c.what;
        EXPECT_EQ(opening.position, c.opening.position) << c.what;
        EXPECT_EQ(opening.fullScreen, c.opening.fullScreen) << c.what;
    }
}
