// The overlay marks of a graphics screen.
#include "platform/devices/overlay_marks.h"

#include <algorithm>

// Flags every row as changed, so the next UpdateShown compares the whole screen. The drawing
// counter is left alone, so numbers keep rising across a reset.
void OverlayMarks::Reset(int width, int height) {
    m_width = width;
    m_height = height;
    const size_t pixels = static_cast<size_t>(width) * height;
    m_drawings.assign(pixels, 0);
    m_colours.assign(pixels, 0);
    m_rowsChanged.assign(static_cast<size_t>(height), 1);
}

void OverlayMarks::Mark(int x, int y, uint32_t drawing, uint8_t colour) {
    // Nothing is clipped here, unlike in Unmark: x and y must already lie on the screen.
    const size_t i = static_cast<size_t>(y) * m_width + x;
    // A mark drawn again in its colour (a blinking mark) shows nothing new: it stays as it was.
    if (m_drawings[i] != 0 && m_colours[i] == colour) return;
    m_drawings[i] = drawing;
    m_colours[i] = colour;
    m_rowsChanged[static_cast<size_t>(y)] = 1;
}

void OverlayMarks::Unmark(int y, RowSpan columns) {
    if (y < 0 || y >= m_height) return;
    const int first = std::max(columns.x, 0), end = std::min(columns.Right(), m_width);
    if (first >= end) return;
    const auto row = m_drawings.begin() + static_cast<std::ptrdiff_t>(y) * m_width;
    // A row stretch without marks returns before the flag is set, which spares UpdateShown a
    // rescan of that row.
    if (std::all_of(row + first, row + end, [](uint32_t d) { return d == 0; })) return;
    // The colours may stay stale, because Holding yields 0 for a cleared drawing whatever the
    // colour and Mark tests the drawing first.
    std::fill(row + first, row + end, 0u);
    m_rowsChanged[static_cast<size_t>(y)] = 1;
}

void OverlayMarks::UnmarkRows(int first, int end) {
    for (int y = std::max(first, 0); y < std::min(end, m_height); ++y) Unmark(y, {0, m_width});
}

void OverlayMarks::UpdateShown(std::span<const uint8_t> pixels, std::vector<uint32_t>& shown, std::vector<RowSpan>& changed) {
    const size_t count = static_cast<size_t>(m_width) * m_height;
    if (pixels.size() != count || changed.size() != static_cast<size_t>(m_height)) return;
    if (shown.size() != count) {
        shown.assign(count, 0);
        std::fill(m_rowsChanged.begin(), m_rowsChanged.end(), 1);
    }
    for (int y = 0; y < m_height; ++y) {
        RowSpan& span = changed[static_cast<size_t>(y)];
        // A pixel change alone is enough to look at the row: a mark stops holding once its pixel
        // has another colour, with no call to Unmark.
        if (!m_rowsChanged[static_cast<size_t>(y)] && span.Empty()) continue;
        m_rowsChanged[static_cast<size_t>(y)] = 0;
        const size_t row = static_cast<size_t>(y) * m_width;
        int first = m_width, end = 0;
        for (int x = 0; x < m_width; ++x) {
            const uint32_t now = Holding(x, y, pixels[row + x]);
            if (shown[row + x] == now) continue;
            shown[row + x] = now;
            first = std::min(first, x);
            end = x + 1;
        }
        // With differences at columns 3 and 7, first is 3 and end is 8, one past the last.
        if (first < end) span = Joined(span, SpanTo(first, end));
    }
}
