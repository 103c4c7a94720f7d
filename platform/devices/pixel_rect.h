// Rectangles of pixels and their one-row form, the span of a row. Both are
// half-open: a rectangle holds the pixels x..x + width - 1 of the rows
// y..y + height - 1, a span the pixels x..x + width - 1 of its row, and
// either is empty when a size is 0 or less. Where a program gives inclusive
// corners (its graphics statements do), they become a rectangle at once.
#pragma once

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr int Right() const { return x + width; }  // one past the last column
    constexpr int Bottom() const { return y + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The pixels of one row that the frame renderer reports as changed, so that
// the displays and the glyph notes look only at those.
struct RowSpan {
    int x = 0, width = 0;
    constexpr int Right() const { return x + width; }  // one past the last pixel
    constexpr bool Empty() const { return width <= 0; }
    bool operator==(const RowSpan&) const = default;
};

// The span from x up to (not including) right; empty when right <= x.
constexpr RowSpan SpanTo(int x, int right) { return {x, right - x}; }

// The smallest span holding both.
constexpr RowSpan Joined(RowSpan a, RowSpan b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return SpanTo(a.x < b.x ? a.x : b.x, a.Right() > b.Right() ? a.Right() : b.Right());
}
