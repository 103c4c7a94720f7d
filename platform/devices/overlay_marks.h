// Which pixels of a graphics screen the thin drawing services put there
// (points, lines, box outlines, circles: the overlays of a map), and in
// which order, so that a display too coarse to show every pixel can show
// them over the average of their neighbours. A mark holds while its pixel
// keeps the colour it was drawn in; block writes (filled boxes, fills,
// memory images) take the marks where they write, and a rectangle copy
// carries its marks to where it is put back (graphics.h).
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/pixel_rect.h"

class OverlayMarks {
public:
    // A screen of width x height pixels without marks.
    void Reset(int width, int height);
    // A number for the next drawing: later drawings have higher numbers.
    uint32_t NextDrawing() { return ++m_lastDrawing; }
    // Pixel (x, y) of the screen drawn in colour by drawing number `drawing` ...
    void Mark(int x, int y, uint32_t drawing, uint8_t colour);
    // ... or written by a block write: the pixels of row y in columns, or rows first..end-1.
    void Unmark(int y, RowSpan columns);
    void UnmarkRows(int first, int end);
    // The drawing whose mark holds on pixel (x, y) when it has colour now (0: none).
    uint32_t Holding(int x, int y, uint8_t now) const {
        const size_t i = static_cast<size_t>(y) * m_width + x;
        return m_colours[i] == now ? m_drawings[i] : 0;
    }
    bool Marked(int x, int y) const { return m_drawings[static_cast<size_t>(y) * m_width + x] != 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The marks that hold on the screen shown as pixels (row-major, this
    // size): shown keeps one a pixel, the drawing or 0. Only the rows whose
    // pixels changed (one span a row in changed) or whose marks did since
    // the last call are looked at, and each row's span in changed is widened
    // to the pixels whose shown mark changed.
    void UpdateShown(std::span<const uint8_t> pixels, std::vector<uint32_t>& shown, std::vector<RowSpan>& changed);

private:
    int m_width = 0, m_height = 0;
    std::vector<uint32_t> m_drawings;  // one a pixel; 0: no mark
    std::vector<uint8_t> m_colours;    // the colour each mark was drawn in
    std::vector<uint8_t> m_rowsChanged;
    uint32_t m_lastDrawing = 0;
};
