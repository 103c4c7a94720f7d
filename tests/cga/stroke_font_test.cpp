// The stroke font: every glyph's pixels and advance, the digit tables.
#include "cga/stroke_font.h"

#include <gtest/gtest.h>

#include "support/cga_rig.h"

namespace {

// Draws glyphs, digits and text through a StrokeWriter and compares the lit pixels and the final
// pen position with tables. The pen belongs to the Graphics object and is shared with the writer,
// so it has to be placed before a glyph is drawn, and it carries the position from one glyph to
// the next. DrawOne records what a single glyph did to the whole screen, and Rows turns a table
// picture into the same form. Starting at 20,20 leaves room for the long arrow, which reaches 5
// columns left of the pen and 13 rows above it.
constexpr int PenX = 20, PenY = 20;

// Draws c in colour 3 with the pen at (PenX, PenY) on a screen of colour 1,
// so both the lit pixels and the advance's colour-0 pixel show.
struct Drawn {
    std::vector<std::string> cell;  // the 3 x 5 cell, '#' lit
    int penX, penY;
    // Colour-3 pixels on the whole screen less those in the cell; zero means that no stroke left
    // the 3 x 5 area.
    int litOutsideCell;
    int zeroPixels;
};

// Repainting the whole screen first removes the previous glyph, so one rig can serve a whole table
// of cases.
Drawn DrawOne(CgaRig& rig, char c) {
    rig.Draw().FilledBox(0, 0, 319, 199, 1);
    rig.Draw().MovePen(PenX, PenY);
    StrokeWriter(rig.Draw(), 3).Glyph(c);
    Drawn d{{}, static_cast<int>(rig.Draw().PenX()), static_cast<int>(rig.Draw().PenY()), 0, 0};
    // The pen marks the bottom left of the cell, so the cell's five rows run from PenY - 4 to
    // PenY.
    for (const std::string& row : rig.Picture(PenX, PenY - 4, 3, 5)) {
        std::string cell;
        // Background and the advance's colour-0 pixel both become a dot. That matters for narrow
        // glyphs such as I, whose new pen position, 2 columns on, is still inside the cell.
        for (char p : row) cell += p == '3' ? '#' : '.';
        d.cell.push_back(cell);
    }
    d.litOutsideCell = rig.CountColour(3);
    for (const std::string& row : d.cell)
        for (char p : row) d.litOutsideCell -= p == '#';
    d.zeroPixels = rig.CountColour(0);
    return d;
}

// Splits "### #.# ..." into rows of three characters, stepping by four to pass the space; a
// 19-character picture gives five rows.
std::vector<std::string> Rows(const std::string& picture) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < picture.size(); i += 4) rows.push_back(picture.substr(i, 3));
    return rows;
}

}  // namespace

TEST(StrokeFont, EveryCellGlyphLightsItsPictureAndAdvances) {
    struct Case {
        char c;
        const char* picture;
        int advance;
    };
    // clang-format off
    const Case cases[] = {
        {'A', "### #.# ### #.# #.#", 4}, {'B', "##. #.# ##. #.# ##.", 4}, {'C', "### #.. #.. #.. ###", 4},
        {'D', "##. #.# #.# #.# ##.", 4}, {'E', "### #.. ### #.. ###", 4}, {'F', "### #.. ### #.. #..", 4},
        {'G', "### #.. #.# #.# ###", 4}, {'H', "#.# #.# ### #.# #.#", 4}, {'I', "#.. #.. #.. #.. #..", 2},
        {'J', "..# ..# ..# #.# .#.", 4}, {'K', "#.# ##. #.. ##. #.#", 4}, {'L', "#.. #.. #.. #.. ###", 4},
        {'M', "#.# ### #.# #.# #.#", 4}, {'N', "#.# ### ### ### #.#", 4}, {'O', "### #.# #.# #.# ###", 4},
        {'P', "### #.# ### #.. #..", 4}, {'R', "### #.# ### ##. #.#", 4}, {'S', "### #.. ### ..# ###", 4},
        {'T', "### .#. .#. .#. .#.", 4}, {'U', "#.# #.# #.# #.# ###", 4}, {'V', "#.# #.# #.# #.# .#.", 4},
        {'W', "#.# #.# #.# ### #.#", 4}, {'X', "#.# #.# .#. #.# #.#", 4}, {'Y', "#.# #.# .#. .#. .#.", 4},
        {'Z', "### ..# .#. #.. ###", 4}, {'\'', "#.. ... ... ... ...", 2}, {':', "... #.. ... #.. ...", 3},
        {'.', "... ... ... ... #..", 2}, {'-', "... ... ### ... ...", 4}, {'+', "... .#. ### .#. ...", 4},
        {DegreeGlyph, "##. ##. ... ... ...", 4}, {'(', ".#. #.. #.. #.. .#.", 3},
        {MinuteMarkGlyph, "#.. #.. ... ... ...", 2}, {')', "#.. .#. .#. .#. #..", 3},
        {'%', "#.# ..# .#. #.. #.#", 7},
        {'0', "### #.# #.# #.# ###", 4}, {'1', ".#. ##. .#. .#. ###", 4}, {'2', "### ..# ### #.. ###", 4},
        {'3', "### ..# ### ..# ###", 4}, {'4', "#.# #.# ### ..# ..#", 4}, {'5', "### #.. ### ..# ###", 4},
        {'6', "### #.. ### #.# ###", 4}, {'7', "### ..# .#. .#. .#.", 4}, {'8', "### #.# ### #.# ###", 4},
        {'9', "### #.# ### ..# ###", 4},
    };
    // clang-format on
    CgaRig rig;
    for (const Case& c : cases) {
        const Drawn d = DrawOne(rig, c.c);
        EXPECT_EQ(d.cell, Rows(c.picture)) << c.c;
        EXPECT_EQ(d.litOutsideCell, 0) << c.c;
        EXPECT_EQ(d.penX, PenX + c.advance) << c.c;
        EXPECT_EQ(d.penY, PenY) << c.c;
        // The advance is a point operation: one pixel of colour 0 at the new pen.
        EXPECT_EQ(d.zeroPixels, 1) << c.c;
        EXPECT_EQ(rig.Draw().Pixel(PenX + c.advance, PenY), 0) << c.c;
    }
}

TEST(StrokeFont, LetterOIsDigitZero) {
    CgaRig rig;
    const Drawn letter = DrawOne(rig, 'O'), digit = DrawOne(rig, '0');
    EXPECT_EQ(letter.cell, digit.cell);
    EXPECT_EQ(letter.penX, digit.penX);
}

// Arrows leave the pen on one of their own lit pixels, above the starting row, and write no
// colour-0 pixel. Text that follows an arrow therefore needs a new MoveTo to return to its line. A
// blank still advances like a letter, while zero-width and unknown characters leave pen and screen
// untouched.
TEST(StrokeFont, ArrowsAndBlanks) {
    CgaRig rig;
    struct Case {
        char c;
        std::vector<std::pair<int, int>> lit;
        int penDx, penDy, zeroPixels;
    };
    // clang-format off
    const Case cases[] = {
        {ShortArrowGlyph, {{1, -2}, {2, -2}, {3, -2}, {4, -2}, {5, -2}, {6, -2}, {5, -3}, {5, -1}}, 5, -1, 0},
        {LongArrowGlyph,
         {{-5, -6}, {-4, -7}, {-3, -8}, {-2, -9}, {-1, -10}, {0, -11}, {1, -12}, {2, -12}, {3, -12}, {4, -12},
          {5, -12}, {4, -13}, {4, -11}},
         4, -11, 0},
        {BlankGlyph, {}, 2, 0, 1},
        {ZeroWidthGlyph, {}, 0, 0, 0},
        {'Q', {}, 0, 0, 0},  // not in the font
        {',', {}, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Drawn d = DrawOne(rig, c.c);
        // The total matching the list length, together with each listed pixel being lit, proves
        // that nothing else is lit, even outside the cell.
        EXPECT_EQ(rig.CountColour(3), static_cast<int>(c.lit.size())) << c.c;
        for (auto [dx, dy] : c.lit) EXPECT_EQ(rig.Draw().Pixel(PenX + dx, PenY + dy), 3) << c.c << ' ' << dx << ',' << dy;
        EXPECT_EQ(d.penX, PenX + c.penDx) << c.c;
        EXPECT_EQ(d.penY, PenY + c.penDy) << c.c;
        EXPECT_EQ(d.zeroPixels, c.zeroPixels) << c.c;
    }
}

// A digit outside its table, negative ones included, draws nothing and does not move the pen. The
// tables differ in what they do with 0: a drawn zero advances 4, a blank 2 and a zero-width entry
// 0. The lit counts come from the glyph pictures, for example 1 + 2 + 1 + 1 + 3 = 8 for the digit
// 1.
TEST(StrokeFont, DigitTablesChooseBlanksAndDropDigitsBeyondTheirEnd) {
    struct Case {
        int digit;
        DigitTable table;
        int advance;
        int lit;
    };
    // clang-format off
    const Case cases[] = {
        {0, AllDigits, 4, 12},   {9, AllDigits, 4, 12},   {10, AllDigits, 0, 0},  {-1, AllDigits, 0, 0},
        {5, DigitsTo5, 4, 11},   {6, DigitsTo5, 0, 0},    {2, DigitsTo2, 4, 11},  {3, DigitsTo2, 0, 0},
        {1, DigitsTo1, 4, 8},    {2, DigitsTo1, 0, 0},    {3, DigitsTo3, 4, 11},  {4, DigitsTo3, 0, 0},
        {0, BlankZeroTo9, 2, 0}, {9, BlankZeroTo9, 4, 12}, {0, BlankZeroTo2, 2, 0}, {3, BlankZeroTo2, 0, 0},
        {0, ZeroWidthTo3, 0, 0}, {1, ZeroWidthTo3, 4, 8}, {3, ZeroWidthTo3, 4, 11}, {4, ZeroWidthTo3, 0, 0},
    };
    // clang-format on
    CgaRig rig;
    for (const Case& c : cases) {
        rig.Draw().Clear();
        rig.Draw().MovePen(PenX, PenY);
        StrokeWriter(rig.Draw(), 3).Digit(c.digit, c.table);
        EXPECT_EQ(rig.Draw().PenX(), PenX + c.advance) << c.digit << " of " << c.table.entries;
        EXPECT_EQ(rig.CountColour(3), c.lit) << c.digit << " of " << c.table.entries;
    }
    // A dropped tens digit leaves the units where the tens would have started.
    rig.Draw().Clear();
    StrokeWriter writer(rig.Draw(), 3);
    writer.MoveTo(PenX, PenY);
    // The tens digit 6 lies beyond DigitsTo5, so the 1 is drawn at column 20 instead of 24.
    writer.TwoDigits(61, DigitsTo5);
    EXPECT_EQ(rig.Picture(PenX, PenY - 4, 3, 5), (std::vector<std::string>{"030", "330", "030", "030", "333"}));
}

TEST(StrokeFont, TextRunsCellAfterCellAndLaterColoursOverlayOnlyTheirStrokes) {
    CgaRig rig;
    StrokeWriter writer(rig.Draw(), 2);
    writer.MoveTo(10, 10);
    writer.Text("IT");
    EXPECT_EQ(rig.Draw().PenX(), 16);
    EXPECT_EQ(rig.Picture(10, 6, 6, 5), (std::vector<std::string>{"202220", "200200", "200200", "200200", "200200"}));
    writer.SetColour(1);
    writer.MoveTo(12, 10);
    writer.Text("L");  // over the T: only L's strokes change colour
    // The T keeps colour 2 in its bar and stem except where L crosses it: the bar's left end and
    // the foot of the stem.
    EXPECT_EQ(rig.Picture(12, 6, 3, 5), (std::vector<std::string>{"122", "120", "120", "120", "111"}));
    writer.SetColour(3);
    writer.MoveTo(30, 10);
    writer.Month(5);
    // Three letters of 4 columns each take the pen from 30 to 42.
    EXPECT_EQ(rig.Draw().PenX(), 42);
    writer.MoveTo(50, 10);
    writer.Month(13);
    // Month 13 has no name, so the pen stays where it was.
    EXPECT_EQ(rig.Draw().PenX(), 50);
}
