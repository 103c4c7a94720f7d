// Turns the devices' memory into the colour indices of a Frame.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/frame.h"
#include "platform/devices/pixel_rect.h"
#include "platform/devices/screen_mode.h"
#include "platform/devices/text_cursor.h"

class Cga;
class TextScreen;
class Vga;

// Pixel size of a mode's frame: text 640 x 400 (25 rows of 8 x 16 cells) or
// 640 x 344 (43 rows of 8 x 8 cells), VGA 640 x 480, CGA 320 x 200.
struct FrameSize {
    int width = 0, height = 0;
};
FrameSize FrameSizeOf(ScreenMode mode);

// Pixel rows of a text mode's cells: 16 for 25 rows, 8 for 43.
int TextCellHeight(ScreenMode mode);
// Each cell's glyph in its foreground colour on its background colour (0-15).
void RenderTextCells(const TextScreen& text, ScreenMode mode, std::vector<uint8_t>& pixels);
// The same for the one cell at row, column (from 1), in pixels of the whole frame.
void RenderTextCell(const TextScreen& text, ScreenMode mode, int row, int column, std::vector<uint8_t>& pixels);
// The cursor's underline over its cell, in the cell's foreground colour.
void DrawTextCursor(const TextScreen& text, ScreenMode mode, const TextCursor& cursor, std::vector<uint8_t>& pixels);
// The four planes combined: bit k of a pixel's attribute comes from plane k.
void RenderVgaPlanes(const Vga& vga, std::vector<uint8_t>& pixels);
// The same for a span of the plane bytes of screen row y: pixel x of the
// row goes to rowPixels[x] (rowPixels holds the whole 640-pixel row).
void RenderVgaRow(const Vga& vga, int y, RowSpan bytes, uint8_t* rowPixels);
// The interlaced memory, four pixels a byte, leftmost in the top two bits.
void RenderCgaMemory(const Cga& cga, std::vector<uint8_t>& pixels);

// The display memory that pixels were last rendered from, so that the next
// frame renders only the rows whose memory changed (an idle map changes a
// few rows a second).
struct RenderedMemory {
    ScreenMode mode = ScreenMode::Text25;  // a text mode: nothing rendered from display memory
    std::vector<uint8_t> bytes;            // VGA: the four planes one after another; CGA: its memory
};
// RenderVgaPlanes and RenderCgaMemory for the rows whose memory differs from
// rendered (every row when rendered holds another mode), which then holds
// the memory as it is now. changed gets one span a row: the pixels rendered
// anew (those of the bytes that differ; every pixel when all were rendered),
// none where the row stayed as it was.
void RenderChangedVgaRows(const Vga& vga, RenderedMemory& rendered, std::vector<uint8_t>& pixels,
                          std::vector<RowSpan>& changed);
void RenderChangedCgaRows(const Cga& cga, RenderedMemory& rendered, std::vector<uint8_t>& pixels,
                          std::vector<RowSpan>& changed);
// One span a row of now, a frame of this width: the pixels in which it
// differs from before (every pixel when the two differ in size).
void ChangedSpans(std::span<const uint8_t> before, std::span<const uint8_t> now, int width, std::vector<RowSpan>& changed);
// RenderCgaMemory for a span of the bytes of screen row y: pixel x of the
// row goes to rowPixels[x] (rowPixels holds the whole 320-pixel row).
void RenderCgaRow(const Cga& cga, int y, RowSpan bytes, uint8_t* rowPixels);
