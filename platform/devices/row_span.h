// A span of pixels of one row, which the frame renderer reports as changed so
// that the displays and the glyph notes look only at those.
#pragma once

// Pixels first..end-1 of a row; none when first >= end.
struct RowSpan {
    int first = 0, end = 0;
    constexpr bool Empty() const { return first >= end; }
    bool operator==(const RowSpan&) const = default;
};

// The smallest span holding both.
constexpr RowSpan Joined(RowSpan a, RowSpan b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {a.first < b.first ? a.first : b.first, a.end > b.end ? a.end : b.end};
}
