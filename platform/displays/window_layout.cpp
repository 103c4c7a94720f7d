// The window's proportions (see window_layout.h).
#include "platform/displays/window_layout.h"

#include <algorithm>

PixelRect PictureRectIn(int width, int height) {
    // Rounding the width down to a multiple of 4 keeps the height exactly three quarters of it:
    // 1023 x 800 gives 1020 x 765 at (1, 17).
    const int w = std::max(0, std::min(width, height * 4 / 3) / 4 * 4), h = w * 3 / 4;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

WindowSize FirstWindowSize(int usableWidth, int usableHeight) {
    const PixelRect share =
        PictureRectIn(usableWidth * FirstWindowSharePercent / 100, usableHeight * FirstWindowSharePercent / 100);
    // The minimum is 4:3 too, so both sides are raised together or neither is.
    return {std::max(share.width, MinimumWindowSize.width), std::max(share.height, MinimumWindowSize.height)};
}

FramePixel FramePixelAt(int x, int y, const PixelRect& picture, int width, int height) {
    // An empty picture would give std::clamp bounds in the wrong order, which is undefined.
    if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0) return {};
    return {SourcePixelAt(std::clamp(x - picture.x, 0, picture.width - 1), width, picture.width),
            SourcePixelAt(std::clamp(y - picture.y, 0, picture.height - 1), height, picture.height)};
}
