// The glyphs as data: a five-row picture of the cell (or strokes outside it
// for the arrows) and the advance; one routine draws them all.
#include "cga/stroke_font.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/numeric.h"
#include "platform/devices/graphics.h"

namespace {

// A line between two points relative to the pen.
struct Stroke {
    int x1, y1, x2, y2;
};

struct GlyphShape {
    char key;
    // Rows from the top (4 above the baseline) to the baseline, 3 columns each,
    // '#' lit; empty for the glyphs drawn by strokes.
    std::string_view picture;
    int advance;      // columns
    bool advancePen;  // false: the pen stays where the glyph's strokes end
    std::array<Stroke, 3> strokes;
    int strokeCount;
};

constexpr GlyphShape Cell(char key, std::string_view picture, int advance) {
    return {key, picture, advance, true, {}, 0};
}

// Every glyph of the font. "O" and "0" share their picture.
// clang-format off
constexpr std::array Glyphs = {
    Cell('A', "### #.# ### #.# #.#", 4), Cell('B', "##. #.# ##. #.# ##.", 4),
    Cell('C', "### #.. #.. #.. ###", 4), Cell('D', "##. #.# #.# #.# ##.", 4),
    Cell('E', "### #.. ### #.. ###", 4), Cell('F', "### #.. ### #.. #..", 4),
    Cell('G', "### #.. #.# #.# ###", 4), Cell('H', "#.# #.# ### #.# #.#", 4),
    Cell('I', "#.. #.. #.. #.. #..", 2), Cell('J', "..# ..# ..# #.# .#.", 4),
    Cell('K', "#.# ##. #.. ##. #.#", 4), Cell('L', "#.. #.. #.. #.. ###", 4),
    Cell('M', "#.# ### #.# #.# #.#", 4), Cell('N', "#.# ### ### ### #.#", 4),
    Cell('O', "### #.# #.# #.# ###", 4), Cell('P', "### #.# ### #.. #..", 4),
    Cell('R', "### #.# ### ##. #.#", 4), Cell('S', "### #.. ### ..# ###", 4),
    Cell('T', "### .#. .#. .#. .#.", 4), Cell('U', "#.# #.# #.# #.# ###", 4),
    Cell('V', "#.# #.# #.# #.# .#.", 4), Cell('W', "#.# #.# #.# ### #.#", 4),
    Cell('X', "#.# #.# .#. #.# #.#", 4), Cell('Y', "#.# #.# .#. .#. .#.", 4),
    Cell('Z', "### ..# .#. #.. ###", 4),
    Cell('\'', "#.. ... ... ... ...", 2), Cell(':', "... #.. ... #.. ...", 3),
    Cell('.', "... ... ... ... #..", 2), Cell('-', "... ... ### ... ...", 4),
    Cell('+', "... .#. ### .#. ...", 4), Cell(DegreeGlyph, "##. ##. ... ... ...", 4),
    Cell('(', ".#. #.. #.. #.. .#.", 3), Cell(MinuteMarkGlyph, "#.. #.. ... ... ...", 2),
    Cell(')', "#.. .#. .#. .#. #..", 3), Cell('%', "#.# ..# .#. #.. #.#", 7),
    Cell('0', "### #.# #.# #.# ###", 4), Cell('1', ".#. ##. .#. .#. ###", 4),
    Cell('2', "### ..# ### #.. ###", 4), Cell('3', "### ..# ### ..# ###", 4),
    Cell('4', "#.# #.# ### ..# ..#", 4), Cell('5', "### #.. ### ..# ###", 4),
    Cell('6', "### #.. ### #.# ###", 4), Cell('7', "### ..# .#. .#. .#.", 4),
    Cell('8', "### #.# ### #.# ###", 4), Cell('9', "### #.# ### ..# ###", 4),
    Cell(BlankGlyph, "", 2),
    GlyphShape{ZeroWidthGlyph, "", 0, false, {}, 0},
    GlyphShape{ShortArrowGlyph, "", 0, false, {{{1, -2, 6, -2}, {5, -3, 5, -1}}}, 2},
    GlyphShape{LongArrowGlyph, "", 0, false, {{{-5, -6, 1, -12}, {1, -12, 5, -12}, {4, -13, 4, -11}}}, 3},
};
// clang-format on

// The code-page-437 character a glyph stands for.
uint8_t ShownCharacter(char c) {
    if (c == DegreeGlyph) return 0xF8;  // degree sign
    if (c == MinuteMarkGlyph) return '\'';
    return static_cast<uint8_t>(c);
}

const GlyphShape* FindGlyph(char c) {
    for (const GlyphShape& g : Glyphs)
        if (g.key == c) return &g;
    return nullptr;
}

constexpr std::array<std::string_view, 12> MonthTexts = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace

void StrokeWriter::MoveTo(int x, int y) { m_graphics.SetPixel(x, y, 0); }

void StrokeWriter::Gap(int columns) { MoveTo(static_cast<int>(m_graphics.PenX()) + columns, static_cast<int>(m_graphics.PenY())); }

void StrokeWriter::Glyph(char c) {
    const GlyphShape* glyph = FindGlyph(c);
    if (glyph == nullptr) return;
    const int penX = static_cast<int>(std::lround(m_graphics.PenX()));
    const int penY = static_cast<int>(std::lround(m_graphics.PenY()));
    // The picture: five rows of three columns separated by blanks.
    int litColumns = 0;
    for (int row = 0; row < 5 && !glyph->picture.empty(); ++row)
        for (int column = 0; column < 3; ++column)
            if (glyph->picture[static_cast<size_t>(row * 4 + column)] == '#') {
                m_graphics.SetPixel(penX + column, penY - 4 + row, m_colour);
                litColumns = std::max(litColumns, column + 1);
            }
    // Noted as the character it shows, for displays too coarse for the glyph.
    m_graphics.Glyphs().NoteAsShown({ShownCharacter(c), penX, penY - 4, litColumns, 5, static_cast<uint8_t>(m_colour), 4}, m_graphics);
    for (int i = 0; i < glyph->strokeCount; ++i) {
        const Stroke& s = glyph->strokes[static_cast<size_t>(i)];
        m_graphics.Line(penX + s.x1, penY + s.y1, penX + s.x2, penY + s.y2, m_colour);
    }
    if (glyph->advancePen) MoveTo(penX + glyph->advance, penY);
}

void StrokeWriter::Text(std::string_view text) {
    for (char c : text) Glyph(c);
}

void StrokeWriter::Digit(int digit, DigitTable table) {
    if (digit < 0 || digit >= table.entries) return;
    if (digit > 0 || table.first == LeadingDigit::Zero)
        Glyph(static_cast<char>('0' + digit));
    else if (table.first == LeadingDigit::Blank)
        Glyph(BlankGlyph);
}

void StrokeWriter::TwoDigits(float n, DigitTable tensTable) {
    const float tens = FloorOf(n / 10.0f);
    Digit(static_cast<int>(tens), tensTable);
    Digit(static_cast<int>(FloorOf(n - 10.0f * tens)), AllDigits);
}

void StrokeWriter::Dot(int colour) { m_graphics.SetPixel(m_graphics.PenX(), m_graphics.PenY(), colour); }

void StrokeWriter::Month(int month) {
    if (month >= 1 && month <= 12) Text(MonthTexts[static_cast<size_t>(month - 1)]);
}
