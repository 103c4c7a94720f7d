// The picture a window shows, and which of its rows changed.
#include "platform/displays/window_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/devices/frame_render.h"
#include "platform/devices/mouse.h"

namespace {
// A few rows apart, two changes (the panel clock and the blinking mark) are two bands.
constexpr int JoinGapRows = 16;
}  // namespace

// Settles which way the picture is brought up to date before any stored state of the last frame is
// replaced. One path patches m_shown where indices differ; the other rebuilds it whole and
// compares finished colours. Both leave m_shown and m_indices describing this frame, which the
// next call relies on.
WindowPicture::Change WindowPicture::Take(const Frame& frame) {
    const bool pointerShown = frame.mouse && frame.mouse->Visible();
    Change change;
    change.reshaped = frame.mode != m_mode || frame.width != m_width || frame.height != m_height;
    m_mode = frame.mode;
    m_width = frame.width;
    m_height = frame.height;
    const bool samePalette = std::equal(frame.palette.begin(), frame.palette.end(), m_palette.begin(), m_palette.end());
    // A pointer drawn last time is part of m_shown but not of m_indices, so comparing indices
    // would leave it on screen; hence m_pointerDrawn counts as well as pointerShown.
    if (!change.reshaped && samePalette && !pointerShown && !m_pointerDrawn && m_shown.size() == frame.pixels.size()) {
        // Only the pixels whose colour indices changed are converted.
        std::array<uint32_t, 256> colours{};
        for (size_t i = 0; i < frame.palette.size() && i < colours.size(); ++i) colours[i] = Argb(frame.palette[i]);
        for (const auto& [first, end] : ChangedBands(m_indices, frame.pixels, frame.width, JoinGapRows)) {
            const auto [left, right] = ChangedColumns(m_indices, frame.pixels, frame.width, first, end);
            change.bands.push_back({first, end, left, right});
            for (size_t row = static_cast<size_t>(first); row < static_cast<size_t>(end); ++row)
                for (size_t i = row * frame.width + left; i < row * frame.width + right; ++i) {
                    m_shown[i] = colours[frame.pixels[i]];
                    // Kept in step with m_shown, or the next call would compare against an older
                    // frame.
                    m_indices[i] = frame.pixels[i];
                }
        }
    } else {
        FrameToArgb(frame, m_argb);
        if (pointerShown) DrawPointer(*frame.mouse, frame.width, frame.height, m_argb);
        // Compares colours, not indices, so a palette change or a moved pointer shows up even
        // where the indices stayed the same.
        for (const auto& [first, end] : ChangedBands(m_shown, m_argb, frame.width, JoinGapRows))
            change.bands.push_back({first, end, 0, frame.width});
        // m_argb is left with the previous picture, as scratch space.
        m_shown.swap(m_argb);
        m_indices.assign(frame.pixels.begin(), frame.pixels.end());
        m_palette.assign(frame.palette.begin(), frame.palette.end());
    }
    m_pointerDrawn = pointerShown;
    return change;
}

PixelRect WindowPicture::PlaceIn(int windowWidth, int windowHeight) const {
    // The 4:3 picture: CGA's 320 x 200 shows as 320 x 240, every other mode as 640 x 480.
    const int baseWidth = m_mode == ScreenMode::Cga ? 320 : 640, baseHeight = baseWidth * 3 / 4;
    double scale = std::min(static_cast<double>(windowWidth) / baseWidth, static_cast<double>(windowHeight) / baseHeight);
    // Whole multiples only from 1 up: a 1000 x 700 window gives 1.458, so 640 x 480 at (180, 110).
    // Smaller windows keep the fraction: 300 x 300 gives 300 x 225 at (0, 37).
    if (scale >= 1) scale = std::floor(scale);
    const int w = static_cast<int>(baseWidth * scale), h = static_cast<int>(baseHeight * scale);
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

std::pair<int, int> WindowPicture::FramePixelAt(int x, int y, int windowWidth, int windowHeight) const {
    const PixelRect picture = PlaceIn(windowWidth, windowHeight);
    // Multiplies before dividing to keep precision; the 1 avoids dividing by zero when the window
    // is too small for a picture.
    const int frameX = (x - picture.x) * m_width / std::max(1, picture.width);
    const int frameY = (y - picture.y) * m_height / std::max(1, picture.height);
    // Points in the border land on the nearest edge pixel. Before the first frame the size is 0,
    // and the inner max keeps the upper bound from falling below 0.
    return {std::clamp(frameX, 0, std::max(0, m_width - 1)), std::clamp(frameY, 0, std::max(0, m_height - 1))};
}
