// Characters that a program draws into a graphics mode (the text grid's
// characters, the CGA map's stroke font), noted with the pixels they cover,
// so that a display whose cells are too small for such glyphs can show them
// as characters. A note holds while its pixels mostly stay as they were
// drawn (a box line may cross it), and travels with them when a rectangle
// copy puts them elsewhere.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

class Graphics;

struct NotedGlyph {
    uint8_t character = ' ';  // code page 437
    int x = 0, y = 0, width = 0, height = 0;
    uint8_t colour = 0;
    int advance = 0;  // how far the font moves on to the next character, in pixels
    std::vector<uint8_t> pixels;  // the covered rectangle as drawn, row-major
};

class GlyphNotes {
public:
    // Notes a glyph just drawn (its pixels as they are now); earlier notes that it overlaps go.
    void Note(NotedGlyph glyph);
    // Forgets the notes whose pixels have been drawn over since.
    void ForgetOverdrawn(const Graphics& graphics);
    void Clear() { m_notes.clear(); }
    std::span<const NotedGlyph> Notes() const { return m_notes; }

    // Copies of the notes still shown whose middles lie in a rectangle, at
    // positions within it (for copying pixels elsewhere) ...
    std::vector<NotedGlyph> ShownIn(int left, int top, int width, int height, const Graphics& graphics) const;
    // ... and the same noted again where the pixels went, with them as they are now.
    void NoteMoved(std::span<const NotedGlyph> glyphs, int x, int y, const Graphics& graphics);

private:
    std::vector<NotedGlyph> m_notes;
};
