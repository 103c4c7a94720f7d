// The notes of glyphs drawn into a graphics mode.
#include "platform/glyph_notes.h"

#include <algorithm>

#include "platform/graphics.h"

namespace {

// The comparisons are strict, so glyphs that only touch do not overlap: 8 wide at x 0 and at x 8
// both stay.
bool Overlap(const NotedGlyph& a, const NotedGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A quarter of the pixels may differ, but half of the glyph's own must be there.
bool StillShown(const NotedGlyph& note, const std::vector<uint8_t>& now) {
    // In an 8 by 8 glyph 16 of 64 pixels may differ. Erasing a thin one with 10 lit pixels changes
    // only 10, so the litKept test is what catches it.
    int differing = 0, lit = 0, litKept = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const bool on = note.pixels[i] == note.colour;
        differing += now[i] != note.pixels[i];
        lit += on;
        litKept += on && now[i] == note.colour;
    }
    return differing * 4 <= static_cast<int>(now.size()) && litKept * 2 >= lit;
}

}  // namespace

void GlyphNotes::Note(NotedGlyph glyph) {
    if (glyph.width <= 0 || glyph.height <= 0) return;
    // Erasing before adding keeps the notes in m_notes free of overlaps.
    std::erase_if(m_notes, [&](const NotedGlyph& note) { return Overlap(note, glyph); });
    m_notes.push_back(std::move(glyph));
}

void GlyphNotes::ForgetOverdrawn(const Graphics& graphics) {
    std::erase_if(m_notes, [&](const NotedGlyph& note) {
        return !StillShown(note, graphics.PixelsOf(note.x, note.y, note.width, note.height));
    });
}

std::vector<NotedGlyph> GlyphNotes::ShownIn(int left, int top, int width, int height, const Graphics& graphics) const {
    std::vector<NotedGlyph> shown;
    for (const NotedGlyph& note : m_notes) {
        // The middle decides for a glyph cut by the edge: x 4, width 8 has its middle at 8, so it
        // counts for left 8 and is copied with x -4.
        const int middleX = note.x + note.width / 2, middleY = note.y + note.height / 2;
        if (middleX < left || middleX >= left + width || middleY < top || middleY >= top + height) continue;
        if (!StillShown(note, graphics.PixelsOf(note.x, note.y, note.width, note.height))) continue;
        NotedGlyph copy = note;
        copy.x -= left;
        copy.y -= top;
        shown.push_back(std::move(copy));
    }
    return shown;
}

// Call this once the pixels are in place, as they are read back here. The glyphs must not be a
// view of m_notes, which Note changes during the loop.
void GlyphNotes::NoteMoved(std::span<const NotedGlyph> glyphs, int x, int y, const Graphics& graphics) {
    for (NotedGlyph glyph : glyphs) {
        glyph.x += x;
        glyph.y += y;
        glyph.pixels = graphics.PixelsOf(glyph.x, glyph.y, glyph.width, glyph.height);
        Note(std::move(glyph));
    }
}
