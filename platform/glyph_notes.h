// Characters that a program draws into a graphics mode with a font of its
// own (the CGA map's stroke font), noted with the pixels they cover so that
// a display whose cells are too small for such glyphs can show them as
// characters. A note holds while its pixels stay as they were drawn.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

class Graphics;

struct NotedGlyph {
    uint8_t character = ' ';  // code page 437
    int x = 0, y = 0, width = 0, height = 0;
    uint8_t colour = 0;
    std::vector<uint8_t> pixels;  // the covered rectangle as drawn, row-major
};

class GlyphNotes {
public:
    // Notes a glyph just drawn into the rectangle; earlier notes that it overlaps go.
    void Note(const Graphics& graphics, uint8_t character, int x, int y, int width, int height, int colour);
    // Forgets the notes whose pixels have been drawn over since.
    void ForgetOverdrawn(const Graphics& graphics);
    void Clear() { m_notes.clear(); }
    std::span<const NotedGlyph> Notes() const { return m_notes; }

private:
    std::vector<NotedGlyph> m_notes;
};
