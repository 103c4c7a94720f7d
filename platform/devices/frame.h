// What a display is given when it presents: the picture the devices make
// (the current mode as colour indices plus palette) and what changed in it
// since the display was given the one before. Emulated state never knows how
// it is shown, and a display knows the machine only through this.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "platform/devices/glyph_notes.h"
#include "platform/devices/pixel_rect.h"
#include "platform/devices/pointer_image.h"
#include "platform/devices/screen_mode.h"
#include "platform/devices/text_cursor.h"
#include "platform/devices/text_screen.h"
#include "platform/devices/vga.h"

// The cells of a text mode, row after row, for displays that show characters.
struct FrameText {
    int rows = 0, columns = 0;
    int cursorRow = 1;  // where the screen scrolls to (1-based)
    std::span<const TextCell> cells;
    // While a prompt waits for a line: the text cursor, lit or dark as the
    // pixels show it (a display that shows characters shows its own there).
    std::optional<TextCursor> cursor;
};

// Text modes are rendered with the font (8 x 16 cells for 25 rows, 8 x 8 for
// 43). Every span points into the machine: valid until the program draws
// again or the machine renders the next frame, so a display reads it within
// Present and copies what it keeps.
struct Frame {
    ScreenMode mode = ScreenMode::Text25;
    int width = 0, height = 0;
    std::span<const uint8_t> pixels;  // row-major colour indices
    std::span<const Rgb666> palette;
    // Since the frame the display was given last: one span a row, the pixels
    // that changed (every pixel of every row in its first frame and after a
    // mode change), and whether the palette did.
    std::span<const RowSpan> changed;
    bool paletteChanged = true;
    std::optional<FrameText> text;  // text modes
    // The characters drawn into a graphics mode and still shown there.
    std::span<const NotedGlyph> glyphs;
    // Graphics modes: one a pixel, the overlay drawing (a point, line, box
    // outline or circle) that put it there, later drawings higher, or 0.
    std::span<const uint32_t> overlays;
    std::optional<PointerImage> pointer;  // the mouse pointer, to lay over the picture when it shows
};
