// The notes of glyphs drawn with a program's own font.
#include "platform/glyph_notes.h"

#include <algorithm>

#include "platform/graphics.h"

namespace {

std::vector<uint8_t> PixelsOf(const Graphics& graphics, int x, int y, int width, int height) {
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width) * height);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) pixels.push_back(static_cast<uint8_t>(graphics.Pixel(column, row)));
    return pixels;
}

bool Overlap(const NotedGlyph& a, int x, int y, int width, int height) {
    return a.x < x + width && x < a.x + a.width && a.y < y + height && y < a.y + a.height;
}

}  // namespace

void GlyphNotes::Note(const Graphics& graphics, uint8_t character, int x, int y, int width, int height, int colour) {
    if (width <= 0 || height <= 0) return;
    std::erase_if(m_notes, [&](const NotedGlyph& note) { return Overlap(note, x, y, width, height); });
    m_notes.push_back({character, x, y, width, height, static_cast<uint8_t>(colour), PixelsOf(graphics, x, y, width, height)});
}

void GlyphNotes::ForgetOverdrawn(const Graphics& graphics) {
    std::erase_if(m_notes, [&](const NotedGlyph& note) {
        return PixelsOf(graphics, note.x, note.y, note.width, note.height) != note.pixels;
    });
}
