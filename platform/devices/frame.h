// The picture the devices make: the current mode as colour indices plus
// palette, ready for any display. Emulated state never knows how it is shown.
#pragma once
#include <cstdint>
#include <span>

#include "platform/devices/glyph_notes.h"
#include "platform/devices/row_span.h"
#include "platform/devices/screen_mode.h"
#include "platform/devices/vga.h"

class TextScreen;
class Mouse;

// Text modes are rendered with the font (8 x 16 cells for 25 rows, 8 x 8 for
// 43). For displays that show characters: `text` holds the cells of the text
// modes, `glyphs` the characters drawn into a graphics mode and still on it.
struct Frame {
    ScreenMode mode = ScreenMode::Text25;
    int width = 0, height = 0;
    std::span<const uint8_t> pixels;  // row-major colour indices
    std::span<const Rgb666> palette;
    // One span a row: the pixels that changed since the frame the display was
    // last given (every pixel in its first frame). A display that finds no
    // span for each row takes every pixel as changed.
    std::span<const RowSpan> changed;
    const TextScreen* text = nullptr;
    std::span<const NotedGlyph> glyphs;
    const Mouse* mouse = nullptr;  // pointer to draw over the frame when visible
};
