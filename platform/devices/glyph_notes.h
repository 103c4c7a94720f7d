// Characters that a program draws into a graphics mode (the text grid's
// characters, the CGA map's stroke font), noted with the pixels they cover,
// so that a display whose cells are too small for such glyphs can show them
// as characters. A note holds while its pixels mostly stay as they were
// drawn (a box line may cross it), and travels with them when the drawing
// services move them (a rectangle copy, a band turn).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/pixel_rect.h"

// The screen as the notes read it: its size and the colours of its pixels
// (the drawing services, graphics.h).
class ScreenPixels {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The colours of a rectangle into width x height bytes, row-major (0 off the screen).
    virtual void ReadPixels(int x, int y, int width, int height, uint8_t* out) const = 0;

protected:
    ~ScreenPixels() = default;
};

struct NotedGlyph {
    uint8_t character = ' ';  // code page 437
    int x = 0, y = 0, width = 0, height = 0;
    uint8_t colour = 0;
    int advance = 0;  // how far the font moves on to the next character, in pixels
};

// The notes never overlap one another. Every redraw notes each of its
// characters again, so a note replaces the ones it overlaps through a grid
// of tiles rather than a look at all of them, and the pixels as drawn lie
// in one pool: noting a glyph allocates nothing once the pool has grown.
class GlyphNotes {
public:
    GlyphNotes();
    // Notes a glyph just drawn, with the pixels of its rectangle as drawn
    // (row-major); earlier notes that it overlaps go.
    void Note(const NotedGlyph& glyph, std::span<const uint8_t> pixels);
    // The same with the pixels as the screen shows them now.
    void NoteAsShown(const NotedGlyph& glyph, const ScreenPixels& screen);
    // Forgets the notes whose pixels have been drawn over since. screenPixels,
    // when given, holds the whole screen as it is now (row-major), which
    // spares reading the screen for the notes on it. changedRows, when given
    // (one span a screen row), holds the pixels that changed since the last
    // call: a note that call kept, on none of them, is kept again unread.
    void ForgetOverdrawn(const ScreenPixels& screen, std::span<const uint8_t> screenPixels = {},
                         std::span<const RowSpan> changedRows = {});
    // The notes whose pixels have not been drawn over, in the order noted,
    // without forgetting the others; screenPixels as for ForgetOverdrawn.
    void StillShownNotes(const ScreenPixels& screen, std::span<const uint8_t> screenPixels, std::vector<NotedGlyph>& shown) const;
    void Clear();
    // The notes, in the order noted.
    std::span<const NotedGlyph> Notes();

    // Copies of the notes still shown whose middles lie in a rectangle, at
    // positions within it (for copying pixels elsewhere); rectPixels, when
    // given, holds the rectangle's pixels as they are now (row-major), which
    // spares reading the screen for the notes inside it ...
    void ShownIn(const PixelRect& rect, const ScreenPixels& screen, std::vector<NotedGlyph>& shown,
                 std::span<const uint8_t> rectPixels = {}) const;
    // ... and the same noted again where the pixels went, with them as they are now.
    void NoteMoved(std::span<const NotedGlyph> glyphs, int x, int y, const ScreenPixels& screen);

private:
    void ForgetOverlapping(const NotedGlyph& glyph);
    void Keep(const NotedGlyph& glyph);  // its pixels already at the end of the pool
    void Forget(uint32_t index);
    void Compact();
    // now: the note's pixels as they are, rows stride bytes apart.
    bool StillShown(uint32_t index, const uint8_t* now, size_t stride) const;
    // The same with the pixels on the screen (screenPixels: the whole screen, or empty).
    bool StillShownOnScreen(uint32_t index, const ScreenPixels& screen, std::span<const uint8_t> screenPixels,
                            std::vector<uint8_t>& scratch) const;
    template <typename Visit>
    void ForEachTile(const NotedGlyph& glyph, Visit visit);

    // Forgotten notes keep their place (with width 0) until Compact, so that
    // indexes stay put in between.
    std::vector<NotedGlyph> m_notes;
    std::vector<uint32_t> m_pixelStarts;  // where each note's pixels begin in m_pixels
    std::vector<uint8_t> m_pixels;
    uint32_t m_forgottenCount = 0;
    uint32_t m_firstForgotten = UINT32_MAX;
    // The notes before this index were still shown at the last ForgetOverdrawn.
    uint32_t m_checkedCount = 0;
    std::vector<std::vector<uint32_t>> m_tiles;  // the notes each tile meets (and forgotten ones not yet dropped)
    std::vector<uint32_t> m_newIndexes;          // Compact's scratch
    std::vector<int> m_changedAbove;             // ForgetOverdrawn's: the changed rows above each row
};
