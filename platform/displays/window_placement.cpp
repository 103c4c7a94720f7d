// How a window opens from the placement of the last run (see window_placement.h).
#include "platform/displays/window_placement.h"

#include <algorithm>

namespace {

bool OnAScreen(const WindowPosition& position, const WindowSize& size, std::span<const PixelRect> screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const PixelRect& screen) {
        // The overlap runs from the larger start to the smaller end and is negative when the two
        // lie apart: a window 800 wide at x = 1900 overlaps a screen spanning 0 to 1920 by 20, too
        // little.
        const int across = std::min(position.x + size.width, screen.x + screen.width) - std::max(position.x, screen.x);
        const int down = std::min(position.y + size.height, screen.y + screen.height) - std::max(position.y, screen.y);
        return across >= PositionGripPoints && down >= PositionGripPoints;
    });
}

}  // namespace

WindowPlacement OpeningPlacement(const std::optional<WindowPlacement>& remembered, std::span<const PixelRect> screens,
                                 WindowSize firstSize) {
    if (!remembered) return {firstSize, std::nullopt, false};
    // No screen reported: the size is left to the window system.
    WindowSize largest = screens.empty() ? WindowSize{MaxWindowSide, MaxWindowSide} : MinimumWindowSize;
    // Width and height grow separately: screens of 1920 x 1080 and 1080 x 1920 allow 1920 x 1920.
    // Starting from the minimum keeps the bounds of the clamp below in order.
    for (const PixelRect& screen : screens)
        largest = {std::max(largest.width, screen.width), std::max(largest.height, screen.height)};
    WindowPlacement placement = *remembered;
    placement.size = {std::clamp(remembered->size.width, MinimumWindowSize.width, largest.width),
                      std::clamp(remembered->size.height, MinimumWindowSize.height, largest.height)};
    // Tested with the clamped size, the one the window opens with; when no screen is reported,
    // none matches and the position is dropped.
    if (placement.position && !OnAScreen(*placement.position, placement.size, screens)) placement.position.reset();
    return placement;
}
