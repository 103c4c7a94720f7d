// The words of a graphics picture laid out as characters in a grid of
// terminal cells over the picture: each word over its own pixels, on the row
// of its own pixels where the words around it leave room.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/displays/picture_text.h"

// Where the picture lies in the terminal, in cells.
struct PictureCells {
    int left = 0, columns = 1, rows = 1;  // the picture starts at row 0
    int terminalColumns = 1;
    int frameWidth = 1, frameHeight = 1;
};

// Cell c of n cells over w pixels shows pixels c * w / n to (c + 1) * w / n - 1
// (the averaging's rule, for n <= w): the cell that shows a pixel.
constexpr int CellOfPixel(int pixel, int cells, int pixels) { return ((pixel + 1) * cells - 1) / pixels; }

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

// The words whose middles lie on one pixel row make a line, and a line's
// words one cell or less apart make a phrase. A phrase starts in the cell of
// its first pixel and keeps its letters together; a phrase of numbers alone
// is a scale (the hour labels over a map), and each of its numbers stands
// centred over its own pixels. Words of one line that would touch move right
// (one cell apart). A line (in each area, where vertical rules part it:
// ruleBefore) moves as a whole: one that would touch a line
// above it moves right by up to two cells, or else down a row, and the
// lines pushed off the bottom push those above them up, so that all keep
// their order and none hides another while there is room.
LabelLayout LayOutLabels(const std::vector<PictureLabel>& labels, const PictureCells& cells);
