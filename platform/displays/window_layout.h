// The window's proportions: where the 4:3 picture stands in the window's
// pixels, which frame pixel a window pixel shows, and how large the window
// is made at first and at least.
#pragma once
#include "platform/displays/scaled_picture.h"

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// One frame pixel a window pixel for every mode: the 640 x 400 text screens
// and 640 x 480 VGA need 640 x 480 at 4:3, and the CGA's 320 x 200 fits in it.
constexpr WindowSize MinimumWindowSize{640, 480};
// The part of the usable screen area the first window takes, in percent.
constexpr int FirstWindowSharePercent = 85;

// The largest 4:3 picture (width a multiple of 4) that fits a window of
// width x height pixels, centred in it.
PixelRect PictureRectIn(int width, int height);

// The first window for a usable screen area: the largest 4:3 size within
// FirstWindowSharePercent of it, never below MinimumWindowSize.
WindowSize FirstWindowSize(int usableWidth, int usableHeight);

struct FramePixel {
    int x = 0, y = 0;
    bool operator==(const FramePixel&) const = default;
};
// The frame pixel (of a width x height frame) that window pixel (x, y) shows
// most of; outside the picture, the nearest one on its edge.
FramePixel FramePixelAt(int x, int y, const PixelRect& picture, int width, int height);
