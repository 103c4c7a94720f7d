// What a window shows of the frames it is handed: the newest frame in 32-bit
// colour with the program's pointer laid over it, the bands of rows that
// changed since the last one, and where the picture sits in a window of any
// size (4:3, the largest whole multiple of 640 x 480, CGA 320 x 240, that fits).
// The window displays (X11, SDL) share it and differ only in how pixels
// reach the screen.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/displays/display.h"
#include "platform/displays/scaled_picture.h"

// The buttons held after a window's button event (bit 0 left, bit 1 right):
// bit is 1 for the left button, 2 for the right one, 0 for any other.
constexpr int ButtonsAfter(int buttons, int bit, bool pressed) { return pressed ? buttons | bit : buttons & ~bit; }

class WindowPicture {
public:
    // Frame rows [firstRow, endRow) and, in them, the columns [firstColumn, endColumn).
    struct Band {
        int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;
    };
    struct Change {
        bool reshaped = false;    // a new mode or size: the whole window is drawn anew
        std::vector<Band> bands;  // what differs from the last frame
    };
    // Takes the frame; converts only the pixels whose colour indices changed
    // (a box around them in each band of rows) when neither the palette nor
    // the pointer is involved.
    Change Take(const Frame& frame);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool PointerShown() const { return m_pointerDrawn; }
    const std::vector<uint32_t>& ShownArgb() const { return m_shown; }  // width x height, 0xFFRRGGBB

    // The picture's rectangle in a window of this many pixels.
    PixelRect PlaceIn(int windowWidth, int windowHeight) const;
    // The frame pixel under window pixel (x, y), clamped to the frame.
    std::pair<int, int> FramePixelAt(int x, int y, int windowWidth, int windowHeight) const;

private:
    ScreenMode m_mode = ScreenMode::Text25;
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_argb, m_shown;  // the newest frame, and the one the window shows
    // The colour indices, palette and pointer of the frame the window shows.
    std::vector<uint8_t> m_indices;
    std::vector<Rgb666> m_palette;
    bool m_pointerDrawn = false;
};
