// The notes of glyphs drawn into a graphics mode.
#include "platform/devices/glyph_notes.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/devices/graphics.h"

namespace {

// Tiles of 16 x 16 pixels over the largest screen (640 x 480); glyphs beyond
// it count in the tiles at its edges.
constexpr int TileShift = 4, TileColumns = 40, TileRows = 30;
constexpr uint32_t Forgotten = UINT32_MAX;  // Compact's new index of a forgotten note

int TileColumn(int x) { return std::clamp(x >> TileShift, 0, TileColumns - 1); }
int TileRow(int y) { return std::clamp(y >> TileShift, 0, TileRows - 1); }

// A note's pixels as they are now, into now: from picture (the rectangle of
// width x height at left, top, row-major) where it holds the whole note,
// else read from the screen.
void PixelsNow(const NotedGlyph& note, const Graphics& graphics, std::span<const uint8_t> picture, int left, int top,
               int width, int height, std::vector<uint8_t>& now) {
    now.resize(static_cast<size_t>(note.width) * note.height);
    const bool inside = note.x >= left && note.x + note.width <= left + width && note.y >= top && note.y + note.height <= top + height;
    if (!inside || picture.empty()) {
        graphics.ReadPixels(note.x, note.y, note.width, note.height, now.data());
        return;
    }
    for (int row = 0; row < note.height; ++row)
        std::memcpy(now.data() + static_cast<size_t>(row) * note.width,
                    picture.data() + static_cast<size_t>(note.y - top + row) * width + (note.x - left),
                    static_cast<size_t>(note.width));
}

bool Overlap(const NotedGlyph& a, const NotedGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

size_t PixelCount(const NotedGlyph& glyph) { return static_cast<size_t>(glyph.width) * glyph.height; }

}  // namespace

GlyphNotes::GlyphNotes() : m_tiles(static_cast<size_t>(TileColumns) * TileRows) {}

template <typename Visit>
void GlyphNotes::ForEachTile(const NotedGlyph& glyph, Visit visit) {
    const int lastColumn = TileColumn(glyph.x + glyph.width - 1), lastRow = TileRow(glyph.y + glyph.height - 1);
    for (int row = TileRow(glyph.y); row <= lastRow; ++row)
        for (int column = TileColumn(glyph.x); column <= lastColumn; ++column)
            visit(m_tiles[static_cast<size_t>(row) * TileColumns + column]);
}

void GlyphNotes::Note(const NotedGlyph& glyph, std::span<const uint8_t> pixels) {
    if (glyph.width <= 0 || glyph.height <= 0) return;
    assert(pixels.size() == PixelCount(glyph));
    ForgetOverlapping(glyph);
    m_pixels.insert(m_pixels.end(), pixels.begin(), pixels.end());
    Keep(glyph);
}

void GlyphNotes::NoteAsShown(const NotedGlyph& glyph, const Graphics& graphics) {
    if (glyph.width <= 0 || glyph.height <= 0) return;
    ForgetOverlapping(glyph);
    const size_t start = m_pixels.size();
    m_pixels.resize(start + PixelCount(glyph));
    graphics.ReadPixels(glyph.x, glyph.y, glyph.width, glyph.height, m_pixels.data() + start);
    Keep(glyph);
}

void GlyphNotes::ForgetOverlapping(const NotedGlyph& glyph) {
    ForEachTile(glyph, [&](std::vector<uint32_t>& tile) {
        std::erase_if(tile, [&](uint32_t index) {
            const NotedGlyph& note = m_notes[index];
            if (note.width == 0) return true;
            if (!Overlap(note, glyph)) return false;
            Forget(index);
            return true;
        });
    });
}

void GlyphNotes::Keep(const NotedGlyph& glyph) {
    const auto index = static_cast<uint32_t>(m_notes.size());
    m_notes.push_back(glyph);
    m_pixelStarts.push_back(static_cast<uint32_t>(m_pixels.size() - PixelCount(glyph)));
    ForEachTile(glyph, [&](std::vector<uint32_t>& tile) { tile.push_back(index); });
    // Half the pool forgotten: time to drop them.
    if (m_forgottenCount > 64 && m_forgottenCount * 2 > m_notes.size()) Compact();
}

void GlyphNotes::Forget(uint32_t index) {
    m_notes[index].width = 0;
    ++m_forgottenCount;
}

// Drops the forgotten notes and their pixels, keeping the order of the others.
void GlyphNotes::Compact() {
    m_newIndexes.resize(m_notes.size());
    uint32_t kept = 0;
    size_t pixelsKept = 0;
    for (uint32_t index = 0; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) {
            m_newIndexes[index] = Forgotten;
            continue;
        }
        const size_t count = PixelCount(note);
        std::memmove(m_pixels.data() + pixelsKept, m_pixels.data() + m_pixelStarts[index], count);
        m_pixelStarts[kept] = static_cast<uint32_t>(pixelsKept);
        pixelsKept += count;
        m_notes[kept] = note;
        m_newIndexes[index] = kept++;
    }
    m_notes.resize(kept);
    m_pixelStarts.resize(kept);
    m_pixels.resize(pixelsKept);
    m_forgottenCount = 0;
    for (std::vector<uint32_t>& tile : m_tiles) {
        std::erase_if(tile, [&](uint32_t index) { return m_newIndexes[index] == Forgotten; });
        for (uint32_t& index : tile) index = m_newIndexes[index];
    }
}

void GlyphNotes::Clear() {
    m_notes.clear();
    m_pixelStarts.clear();
    m_pixels.clear();
    m_forgottenCount = 0;
    for (std::vector<uint32_t>& tile : m_tiles) tile.clear();
}

std::span<const NotedGlyph> GlyphNotes::Notes() {
    if (m_forgottenCount > 0) Compact();
    return m_notes;
}

// A quarter of the pixels may differ, but half of the glyph's own must be there.
bool GlyphNotes::StillShown(uint32_t index, const uint8_t* now) const {
    const NotedGlyph& note = m_notes[index];
    const uint8_t* drawn = m_pixels.data() + m_pixelStarts[index];
    const size_t count = PixelCount(note);
    int differing = 0, lit = 0, litKept = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool on = drawn[i] == note.colour;
        differing += now[i] != drawn[i];
        lit += on;
        litKept += on && now[i] == note.colour;
    }
    return differing * 4 <= static_cast<int>(count) && litKept * 2 >= lit;
}

void GlyphNotes::ForgetOverdrawn(const Graphics& graphics, std::span<const uint8_t> screenPixels) {
    const int screenWidth = graphics.Width(), screenHeight = graphics.Height();
    assert(screenPixels.empty() || screenPixels.size() == static_cast<size_t>(screenWidth) * screenHeight);
    std::vector<uint8_t> now;
    for (uint32_t index = 0; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) continue;
        PixelsNow(note, graphics, screenPixels, 0, 0, screenWidth, screenHeight, now);
        if (!StillShown(index, now.data())) Forget(index);
    }
    if (m_forgottenCount > 0) Compact();
}

void GlyphNotes::ShownIn(int left, int top, int width, int height, const Graphics& graphics, std::vector<NotedGlyph>& shown,
                         std::span<const uint8_t> rectPixels) const {
    assert(rectPixels.empty() || rectPixels.size() == static_cast<size_t>(width) * height);
    shown.clear();
    std::vector<uint8_t> now;
    for (uint32_t index = 0; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) continue;
        const int middleX = note.x + note.width / 2, middleY = note.y + note.height / 2;
        if (middleX < left || middleX >= left + width || middleY < top || middleY >= top + height) continue;
        PixelsNow(note, graphics, rectPixels, left, top, width, height, now);
        if (!StillShown(index, now.data())) continue;
        NotedGlyph& copy = shown.emplace_back(note);
        copy.x -= left;
        copy.y -= top;
    }
}

void GlyphNotes::NoteMoved(std::span<const NotedGlyph> glyphs, int x, int y, const Graphics& graphics) {
    for (NotedGlyph glyph : glyphs) {
        glyph.x += x;
        glyph.y += y;
        NoteAsShown(glyph, graphics);
    }
}
