// The notes of glyphs drawn into a graphics mode.
#include "platform/devices/glyph_notes.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Tiles of 16 x 16 pixels over the largest screen (640 x 480); glyphs beyond
// it count in the tiles at its edges.
constexpr int TileShift = 4, TileColumns = 40, TileRows = 30;
constexpr uint32_t Forgotten = UINT32_MAX;  // Compact's new index of a forgotten note

// The shift divides by 16 rounding down, so x = 20 falls in column 1, x = -5 gives -1 and clamps
// to 0, and x = 700 gives 43 and clamps to 39. Clamping keeps the order of positions, so two
// glyphs that overlap off the screen still share a tile.
int TileColumn(int x) { return std::clamp(x >> TileShift, 0, TileColumns - 1); }
int TileRow(int y) { return std::clamp(y >> TileShift, 0, TileRows - 1); }

// A note's pixels as they are now, row after row, stride bytes apart.
struct PixelsView {
    // Points into the picture or into scratch, so a view holds only until the next note is read
    // into the same scratch.
    const uint8_t* pixels = nullptr;
    size_t stride = 0;
};

// A note's pixels as they are now: in picture (the pixels of rect,
// row-major) where it holds the whole note, else read from the screen into
// scratch.
PixelsView PixelsNow(const NotedGlyph& note, const ScreenPixels& screen, std::span<const uint8_t> picture, const PixelRect& rect,
                     std::vector<uint8_t>& scratch) {
    const bool inside = note.x >= rect.x && note.x + note.width <= rect.Right() && note.y >= rect.y && note.y + note.height <= rect.Bottom();
    // With rect at (10, 10) and 100 wide, a note at (18, 12) starts at byte 2 * 100 + 8 = 208, and
    // its rows lie 100 bytes apart.
    if (inside && !picture.empty())
        return {picture.data() + static_cast<size_t>(note.y - rect.y) * rect.width + (note.x - rect.x), static_cast<size_t>(rect.width)};
    scratch.resize(static_cast<size_t>(note.width) * note.height);
    screen.ReadPixels(note.x, note.y, note.width, note.height, scratch.data());
    return {scratch.data(), static_cast<size_t>(note.width)};
}

// Whether a note lies wholly on the screen and none of its pixels is in
// changedRows (one span a screen row); changedAbove[y] counts the rows above
// row y that have a span.
bool UntouchedOnScreen(const NotedGlyph& note, std::span<const RowSpan> changedRows, std::span<const int> changedAbove,
                       int screenWidth) {
    // The spans say nothing of pixels off the screen, so a note that sticks out has to be
    // compared. The test also keeps the row indexes below in range: note.y + note.height may equal
    // the row count, which changedAbove, one entry longer, still holds.
    if (note.x < 0 || note.y < 0 || note.x + note.width > screenWidth || note.y + note.height > static_cast<int>(changedRows.size()))
        return false;
    // Equal counts above the note's first row and above the row after its last mean no row between
    // has a span, so most of the work is two lookups.
    if (changedAbove[static_cast<size_t>(note.y + note.height)] == changedAbove[static_cast<size_t>(note.y)]) return true;
    for (int y = note.y; y < note.y + note.height; ++y) {
        const RowSpan& span = changedRows[static_cast<size_t>(y)];
        if (!span.Empty() && span.x < note.x + note.width && note.x < span.Right()) return false;
    }
    return true;
}

// Glyphs that only touch do not overlap: one at x = 0 of width 8 and one at x = 8 both stay. A
// forgotten note of width 0 can still pass when it lies inside the other, so it must be ruled out
// first.
bool Overlap(const NotedGlyph& a, const NotedGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

size_t PixelCount(const NotedGlyph& glyph) { return static_cast<size_t>(glyph.width) * glyph.height; }

}  // namespace

GlyphNotes::GlyphNotes() : m_tiles(static_cast<size_t>(TileColumns) * TileRows) {}

template <typename Visit>
void GlyphNotes::ForEachTile(const NotedGlyph& glyph, Visit visit) {
    // The last pixel, not the edge after it, picks the last tile: a glyph 8 wide at x = 12 ends at
    // 19 and meets columns 0 and 1.
    const int lastColumn = TileColumn(glyph.x + glyph.width - 1), lastRow = TileRow(glyph.y + glyph.height - 1);
    for (int row = TileRow(glyph.y); row <= lastRow; ++row)
        for (int column = TileColumn(glyph.x); column <= lastColumn; ++column)
            visit(m_tiles[static_cast<size_t>(row) * TileColumns + column]);
}

void GlyphNotes::Note(const NotedGlyph& glyph, std::span<const uint8_t> pixels) {
    // Width 0 marks a forgotten note, so an empty glyph must not enter the list.
    if (glyph.width <= 0 || glyph.height <= 0) return;
    assert(pixels.size() == PixelCount(glyph));
    ForgetOverlapping(glyph);
    m_pixels.insert(m_pixels.end(), pixels.begin(), pixels.end());
    Keep(glyph);
}

void GlyphNotes::NoteAsShown(const NotedGlyph& glyph, const ScreenPixels& screen) {
    if (glyph.width <= 0 || glyph.height <= 0) return;
    ForgetOverlapping(glyph);
    const size_t start = m_pixels.size();
    m_pixels.resize(start + PixelCount(glyph));
    screen.ReadPixels(glyph.x, glyph.y, glyph.width, glyph.height, m_pixels.data() + start);
    Keep(glyph);
}

void GlyphNotes::ForgetOverlapping(const NotedGlyph& glyph) {
    // A note listed in several tiles is forgotten in the first one visited; the others find width
    // 0 and only drop its index, so it is counted once. Tiles outside the glyph keep the stale
    // index until Compact.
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
    // The new index is the highest so far, so each tile's list stays ascending, which Compact's
    // binary search relies on.
    ForEachTile(glyph, [&](std::vector<uint32_t>& tile) { tile.push_back(index); });
    // Half the pool forgotten: time to drop them.
    if (m_forgottenCount > 64 && m_forgottenCount * 2 > m_notes.size()) Compact();
}

// Must run once a note, or the count would be too high. Nothing moves here, so callers can go on
// walking the tiles or the notes by index.
void GlyphNotes::Forget(uint32_t index) {
    m_notes[index].width = 0;
    ++m_forgottenCount;
    m_firstForgotten = std::min(m_firstForgotten, index);
}

// Drops the forgotten notes and their pixels, keeping the order of the
// others; those before the first forgotten one stay where they are.
void GlyphNotes::Compact() {
    const uint32_t first = std::min(m_firstForgotten, static_cast<uint32_t>(m_notes.size()));
    m_newIndexes.resize(m_notes.size());
    // With notes 0 to 4, four of them checked and 1 and 3 forgotten, first is 1 and both counters
    // start at 1. Note 2 becomes 1 and raises both, note 4 becomes 2 and raises only kept: three
    // notes remain, two of them checked.
    uint32_t kept = first, checkedKept = std::min(first, m_checkedCount);
    size_t pixelsKept = first < m_notes.size() ? m_pixelStarts[first] : m_pixels.size();
    for (uint32_t index = first; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) {
            m_newIndexes[index] = Forgotten;
            continue;
        }
        const size_t count = PixelCount(note);
        // Source and destination may overlap, hence memmove. Kept pixels only ever move towards
        // the front, so no later note's pixels are overwritten before their turn.
        std::memmove(m_pixels.data() + pixelsKept, m_pixels.data() + m_pixelStarts[index], count);
        m_pixelStarts[kept] = static_cast<uint32_t>(pixelsKept);
        pixelsKept += count;
        m_notes[kept] = note;
        checkedKept += index < m_checkedCount;
        m_newIndexes[index] = kept++;
    }
    m_notes.resize(kept);
    m_pixelStarts.resize(kept);
    m_pixels.resize(pixelsKept);
    m_forgottenCount = 0;
    m_firstForgotten = UINT32_MAX;
    m_checkedCount = checkedKept;
    // Each tile lists its notes in the order noted: only the end of a list
    // from the first forgotten note on changes.
    for (std::vector<uint32_t>& tile : m_tiles) {
        // The list ascends, so a last index below first means none of its notes moved or went.
        if (tile.empty() || tile.back() < first) continue;
        const auto from = std::lower_bound(tile.begin(), tile.end(), first);
        tile.erase(std::remove_if(from, tile.end(), [&](uint32_t index) { return m_newIndexes[index] == Forgotten; }), tile.end());
        for (auto index = from; index != tile.end(); ++index) *index = m_newIndexes[*index];
    }
}

void GlyphNotes::Clear() {
    m_notes.clear();
    m_pixelStarts.clear();
    m_pixels.clear();
    m_forgottenCount = 0;
    m_firstForgotten = UINT32_MAX;
    m_checkedCount = 0;
    for (std::vector<uint32_t>& tile : m_tiles) tile.clear();
}

std::span<const NotedGlyph> GlyphNotes::Notes() {
    if (m_forgottenCount > 0) Compact();
    return m_notes;
}

// A quarter of the pixels may differ, but half of the glyph's own must be there.
bool GlyphNotes::StillShown(uint32_t index, const uint8_t* now, size_t stride) const {
    const NotedGlyph& note = m_notes[index];
    const uint8_t* drawn = m_pixels.data() + m_pixelStarts[index];
    int differing = 0, lit = 0, litKept = 0;
    for (int row = 0; row < note.height; ++row) {
        const uint8_t* shown = now + row * stride;
        for (int column = 0; column < note.width; ++column, ++drawn) {
            const bool on = *drawn == note.colour;
            differing += shown[column] != *drawn;
            lit += on;
            litKept += on && shown[column] == note.colour;
        }
    }
    // For an 8 x 8 glyph up to 16 of the 64 pixels may differ. The second test catches thin
    // glyphs: a full stop of 4 pixels, once erased, differs in only 4 but keeps none of its own.
    return differing * 4 <= static_cast<int>(PixelCount(note)) && litKept * 2 >= lit;
}

void GlyphNotes::ForgetOverdrawn(const ScreenPixels& screen, std::span<const uint8_t> screenPixels,
                                 std::span<const RowSpan> changedRows) {
    const int screenWidth = screen.Width(), screenHeight = screen.Height();
    assert(screenPixels.empty() || screenPixels.size() == static_cast<size_t>(screenWidth) * screenHeight);
    const bool changesKnown = !screenPixels.empty() && changedRows.size() == static_cast<size_t>(screenHeight);
    if (changesKnown) {
        m_changedAbove.assign(changedRows.size() + 1, 0);
        for (size_t y = 0; y < changedRows.size(); ++y) m_changedAbove[y + 1] = m_changedAbove[y] + !changedRows[y].Empty();
    }
    std::vector<uint8_t> scratch;
    for (uint32_t index = 0; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) continue;
        // Notes added since the last call lie at or past m_checkedCount and are compared at least
        // once before a lack of changes can spare them.
        if (changesKnown && index < m_checkedCount && UntouchedOnScreen(note, changedRows, m_changedAbove, screenWidth)) continue;
        if (!StillShownOnScreen(index, screen, screenPixels, scratch)) Forget(index);
    }
    if (m_forgottenCount > 0) Compact();
    // Taken after Compact, when every note left has passed.
    m_checkedCount = static_cast<uint32_t>(m_notes.size());
}

void GlyphNotes::StillShownNotes(const ScreenPixels& screen, std::span<const uint8_t> screenPixels,
                                 std::vector<NotedGlyph>& shown) const {
    shown.clear();
    std::vector<uint8_t> scratch;
    for (uint32_t index = 0; index < m_notes.size(); ++index)
        if (m_notes[index].width != 0 && StillShownOnScreen(index, screen, screenPixels, scratch)) shown.push_back(m_notes[index]);
}

bool GlyphNotes::StillShownOnScreen(uint32_t index, const ScreenPixels& screen, std::span<const uint8_t> screenPixels,
                                    std::vector<uint8_t>& scratch) const {
    const PixelsView now = PixelsNow(m_notes[index], screen, screenPixels, {0, 0, screen.Width(), screen.Height()}, scratch);
    return StillShown(index, now.pixels, now.stride);
}

void GlyphNotes::ShownIn(const PixelRect& rect, const ScreenPixels& screen, std::vector<NotedGlyph>& shown,
                         std::span<const uint8_t> rectPixels) const {
    assert(rectPixels.empty() || rectPixels.size() == static_cast<size_t>(rect.width) * rect.height);
    shown.clear();
    std::vector<uint8_t> scratch;
    for (uint32_t index = 0; index < m_notes.size(); ++index) {
        const NotedGlyph& note = m_notes[index];
        if (note.width == 0) continue;
        // The middle gives a note that straddles two adjoining rectangles to just one of them: at
        // x = 12 and 8 wide, its middle 16 belongs to the one starting at 16, where the copy's x
        // becomes -4.
        const int middleX = note.x + note.width / 2, middleY = note.y + note.height / 2;
        if (middleX < rect.x || middleX >= rect.Right() || middleY < rect.y || middleY >= rect.Bottom()) continue;
        const PixelsView now = PixelsNow(note, screen, rectPixels, rect, scratch);
        if (!StillShown(index, now.pixels, now.stride)) continue;
        NotedGlyph& copy = shown.emplace_back(note);
        copy.x -= rect.x;
        copy.y -= rect.y;
    }
}

// The pixels must already be at their new place, since each note takes its reference pixels from
// the screen there.
void GlyphNotes::NoteMoved(std::span<const NotedGlyph> glyphs, int x, int y, const ScreenPixels& screen) {
    for (NotedGlyph glyph : glyphs) {
        glyph.x += x;
        glyph.y += y;
        NoteAsShown(glyph, screen);
    }
}
