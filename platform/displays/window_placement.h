// Where and how large the window stood when a run ended, and how the next
// run opens it from that: the size (in the desktop's points), the position
// of the top-left corner of its frame where the window system tells it (not
// on Wayland),
// and whether it was full screen (then the size and position are those it
// returns to).
#pragma once
#include <functional>
#include <optional>
#include <span>

#include "platform/displays/window_layout.h"

struct WindowPosition {
    int x = 0, y = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct WindowPlacement {
    WindowSize size;
    std::optional<WindowPosition> position;
    bool fullScreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// The largest window size a remembered placement may ask for, in points.
constexpr int MaxWindowSide = 16384;

// What the window display is given to remember its placement by: the
// placement of the last run, if any, and what to call with its own as it
// closes (empty: nothing is kept).
struct WindowMemory {
    std::optional<WindowPlacement> remembered;
    std::function<void(const WindowPlacement&)> keep;
};

// The placement to open with, given the remembered one and the bounds of the
// screens present now: its size no larger than the largest screen (never
// below MinimumWindowSize; as remembered when no screen is reported), its
// position only where a part of the window at least PositionGripPoints
// across and down lies on one of the screens (enough to take hold of it);
// without a remembered placement, firstSize and no position.
constexpr int PositionGripPoints = 64;
WindowPlacement OpeningPlacement(const std::optional<WindowPlacement>& remembered, std::span<const PixelRect> screens,
                                 WindowSize firstSize);
