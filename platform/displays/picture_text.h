// The text in a graphics picture, for a display whose cells are too small
// to show the glyphs: the words that the noted glyphs make, laid out as
// characters in a grid of terminal cells over the picture.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/devices/glyph_notes.h"
#include "platform/devices/pixel_rect.h"

struct Frame;

// A word of text in the picture: the pixels it covers and its colours (frame colour indices).
struct PictureLabel {
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;  // code page 437
    uint8_t foreground = 0, background = 0;
};

// Noted glyphs side by side on one baseline, in one colour, make one word
// (a gap of one glyph is a blank in it, unless a line crosses it). The background is the commonest
// other colour under the word (the lowest of colours as common). The words
// come by baseline, then from the left. A word found in `before` (the words
// of an earlier frame, as this gave them) in the same place, colours and
// text keeps its background there unless some of its pixels are in changed
// (one span a frame row: the pixels that changed since that frame).
std::vector<PictureLabel> NotedLabels(std::span<const NotedGlyph> glyphs, const Frame& frame,
                                      const std::vector<PictureLabel>& before = {}, std::span<const RowSpan> changed = {});

// Where the picture lies in the terminal, in cells.
struct PictureCells {
    int left = 0, columns = 1, rows = 1;  // the picture starts at row 0
    int terminalColumns = 1;
    int frameWidth = 1, frameHeight = 1;
};

struct PlacedText {
    int row = 0, column = 0;
    std::string text;  // code page 437, one character a cell
    uint8_t foreground = 0, background = 0;
    bool operator==(const PlacedText&) const = default;
};
// Cells a word's glyphs fall in, blanked in its background: each cell is two
// halves (upper and lower), and only the halves the glyphs reach are blanked,
// so that a bar a word only grazes stays in the other half.
struct BlankCells {
    int row = 0, firstColumn = 0, endColumn = 0;
    uint8_t background = 0;
    bool upper = true, lower = true;
    bool operator==(const BlankCells&) const = default;
};
struct LabelLayout {
    std::vector<BlankCells> blanks;  // the cells over the glyphs, drawn first
    std::vector<PlacedText> texts;   // then the words
};

// Each word starts in the cell of its first pixel, on the row of its middle;
// words of one line that would touch move right (one cell apart), and a word
// that would cover a word of another line moves to the nearest free row,
// keeping such words in their order, so that none hides another while there
// is room.
LabelLayout LayOutLabels(const std::vector<PictureLabel>& labels, const PictureCells& cells);
