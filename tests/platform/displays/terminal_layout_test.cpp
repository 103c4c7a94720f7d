#include "platform/displays/terminal_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Red = 0xFF0000, Blue = 0x0000FF, Grey = 0xAAAAAA;
constexpr char32_t HalfBlock = U'\u2580';

// A graphics picture of one colour index, in a palette where 1 is red and 2 blue.
TerminalPicture Picture(int width, int height, uint8_t index = 0) {
    TerminalPicture picture;
    picture.mode = ScreenMode::Vga;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(width) * height, index);
    picture.colours.assign(256, 0);
    picture.colours[1] = Red;
    picture.colours[2] = Blue;
    picture.colours[7] = Grey;
    return picture;
}

void SetPixel(TerminalPicture& picture, int x, int y, uint8_t index) { picture.pixels[static_cast<size_t>(y) * picture.width + x] = index; }

const ShownCell& CellAt(const TerminalLayout& layout, int row, int column) {
    return layout.cells[static_cast<size_t>(row) * layout.columns + column];
}

}  // namespace

TEST(TerminalLayout, PlacesThePictureAtFourToThreeAndAtLeastEightyColumnsWide) {
    struct Case {
        int columns, rows;
        PicturePlace place;
    };
    const Case cases[] = {
        {80, 24, {0, 80, 24}},     // wider than 4:3, but 80 columns are the least
        {100, 30, {10, 80, 30}},   // centred
        {200, 60, {20, 160, 60}},  // as tall as the terminal, 4:3
        {40, 30, {0, 40, 15}},     // taller than 4:3: as wide as the terminal
    };
    for (const Case& c : cases) {
        const TerminalLayout layout = LayOutTerminal(Picture(640, 480), c.columns, c.rows, 0);
        EXPECT_EQ(layout.place.left, c.place.left) << c.columns << " x " << c.rows;
        EXPECT_EQ(layout.place.columns, c.place.columns) << c.columns << " x " << c.rows;
        EXPECT_EQ(layout.place.rows, c.place.rows) << c.columns << " x " << c.rows;
        EXPECT_EQ(layout.cells.size(), static_cast<size_t>(c.columns) * c.rows);
    }
}

TEST(TerminalLayout, ShowsTwoPixelRowsACellAveragedOverTheColumnsItCovers) {
    // 8 x 3 cells hold 8 x 6 pixels, one pixel a half cell.
    TerminalPicture picture = Picture(8, 6);
    SetPixel(picture, 2, 2, 1);  // upper half of cell (1, 2)
    SetPixel(picture, 5, 5, 2);  // lower half of cell (2, 5)
    TerminalLayout layout = LayOutTerminal(picture, 8, 3, 0);
    EXPECT_EQ(CellAt(layout, 1, 2), (ShownCell{HalfBlock, Red, 0}));
    EXPECT_EQ(CellAt(layout, 2, 5), (ShownCell{HalfBlock, 0, Blue}));
    EXPECT_EQ(CellAt(layout, 0, 0), (ShownCell{HalfBlock, 0, 0}));
    // Twice as wide, each cell averages two pixels side by side.
    picture = Picture(16, 6);
    SetPixel(picture, 4, 0, 1);
    SetPixel(picture, 5, 1, 2);
    layout = LayOutTerminal(picture, 8, 3, 0);
    EXPECT_EQ(CellAt(layout, 0, 2), (ShownCell{HalfBlock, 0x7F0000, 0x00007F}));
}

// Each half cell of 8 x 3 cells over 32 x 6 pixels averages four pixels side
// by side, unless an overlay drew on one of them: then it shows the overlay
// drawn last, whatever the others.
TEST(TerminalLayout, AHalfCellShowsTheOverlayDrawnLastOnItsPixels) {
    struct Mark {
        int x;
        uint8_t colour;
        uint32_t drawing;
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;  // on pixel row 0, in cell 0's four pixels or beyond
        uint32_t shown;           // cell 0's upper half
    };
    const Case cases[] = {
        {"no overlay: the average", {{0, 2, 0}}, 0x00003F},
        {"one overlay pixel", {{1, 2, 5}}, Blue},
        {"the later of two overlays", {{0, 1, 9}, {3, 2, 4}}, Red},
        {"an overlay in the next cell", {{4, 2, 5}}, 0x000000},
    };
    for (const Case& c : cases) {
        TerminalPicture picture = Picture(32, 6);
        picture.overlays.assign(picture.pixels.size(), 0);
        for (const Mark& m : c.marks) {
            SetPixel(picture, m.x, 0, m.colour);
            picture.overlays[static_cast<size_t>(m.x)] = m.drawing;
        }
        EXPECT_EQ(CellAt(LayOutTerminal(picture, 8, 3, 0), 0, 0).foreground, c.shown) << c.what;
    }
}

TEST(TerminalLayout, WritesThePicturesWordsAsCharactersWhereItHasFewerColumnsThanPixels) {
    // "AB" in red on blue, pixels 4..7 of rows 2 and 3: cells 2 and 3 of row 1.
    TerminalPicture picture = Picture(16, 6);
    picture.labels = {{4, 2, 4, 2, "AB", 1, 2}};
    TerminalLayout layout = LayOutTerminal(picture, 8, 3, 0);
    EXPECT_EQ(CellAt(layout, 1, 2), (ShownCell{U'A', Red, Blue}));
    EXPECT_EQ(CellAt(layout, 1, 3), (ShownCell{U'B', Red, Blue}));
    EXPECT_EQ(CellAt(layout, 1, 4).character, HalfBlock);
    // With a column for every pixel the glyphs can be read: no words.
    picture = Picture(8, 6);
    picture.labels = {{2, 2, 2, 2, "AB", 1, 2}};
    layout = LayOutTerminal(picture, 8, 3, 0);
    EXPECT_EQ(CellAt(layout, 1, 2).character, HalfBlock);
}

TEST(TerminalLayout, ShowsATextScreenCellForCellOrSaysTheTerminalIsTooNarrow) {
    TerminalPicture picture = Picture(24, 32);
    picture.mode = ScreenMode::Text25;
    picture.textRows = 2;
    picture.textColumns = 3;
    picture.cells.assign(6, TextCell{});
    picture.cells[1] = {'a', 1, 2};
    picture.cells[5] = {'z', 7, 0};
    TerminalLayout layout = LayOutTerminal(picture, 4, 2, 0);
    EXPECT_EQ(CellAt(layout, 0, 1), (ShownCell{U'a', Red, Blue}));
    EXPECT_EQ(CellAt(layout, 1, 2), (ShownCell{U'z', Grey, 0}));
    EXPECT_EQ(CellAt(layout, 1, 3), ShownCell{});  // right of the screen
    // A wider terminal shows it centred, as the map.
    layout = LayOutTerminal(picture, 7, 2, 0);
    EXPECT_EQ(layout.place.left, 2);
    EXPECT_EQ(CellAt(layout, 0, 3), (ShownCell{U'a', Red, Blue}));
    EXPECT_EQ(CellAt(layout, 0, 1), ShownCell{});
    // Narrower than the screen: the sign alone, and the scroll kept for when it fits again.
    layout = LayOutTerminal(picture, 2, 2, 5);
    EXPECT_EQ(CellAt(layout, 0, 0), (ShownCell{U'T', 0, Grey}));
    EXPECT_EQ(CellAt(layout, 0, 1), (ShownCell{U'e', 0, Grey}));
    EXPECT_EQ(CellAt(layout, 1, 0), ShownCell{});
    EXPECT_EQ(layout.view.scroll, 5);
    EXPECT_EQ(layout.view.signRow, -1);
}

// The CGA map's "MEAN" (15 x 5 pixels in colour 1 on black) at 300 x 90,
// where a cell shows 1.33 x 2.22 pixels: every cell that shows one of its
// pixels is blanked, so none of the glyphs' colour is left beside the word.
TEST(TerminalLayout, AWordShownAsCharactersLeavesNoneOfItsPixelsBesideIt) {
    TerminalPicture picture = Picture(320, 200);
    const PictureLabel mean{6, 169, 15, 5, "MEAN", 1, 0};
    for (int y = mean.y; y < mean.y + mean.height; ++y)
        for (int x = mean.x; x < mean.x + mean.width; ++x) SetPixel(picture, x, y, 1);
    picture.labels = {mean};
    const TerminalLayout layout = LayOutTerminal(picture, 300, 90, 0);
    std::string word;
    for (int row = 0; row < layout.rows; ++row)
        for (int column = 0; column < layout.columns; ++column) {
            const ShownCell& cell = CellAt(layout, row, column);
            if (cell.character != HalfBlock && cell.character != U' ') word += static_cast<char>(cell.character);
            else EXPECT_EQ(cell.foreground | cell.background, 0u) << "row " << row << ", column " << column;
        }
    EXPECT_EQ(word, "MEAN");
}

// The cache lays out only the rows that changed, and gives what a layout
// from scratch gives; the rows it leaves are as it laid them out before.
TEST(TerminalLayout, TheCacheRedoesOnlyChangedRowsAndMatchesALayoutFromScratch) {
    TerminalPicture picture = Picture(16, 6);
    picture.labels = {{4, 2, 4, 2, "AB", 1, 2}};
    TerminalLayoutCache cache;
    cache.MarkAllChanged(picture.height, picture.width);
    int columns = 8, rows = 3;
    struct Step {
        const char* what;
        void (*change)(TerminalPicture&, TerminalLayoutCache&, int& columns, int& rows);
        std::vector<uint8_t> rowsLaidOut;  // empty: any
    };
    const Step steps[] = {
        {"the first picture", [](TerminalPicture&, TerminalLayoutCache&, int&, int&) {}, {1, 1, 1}},
        {"nothing changed", [](TerminalPicture&, TerminalLayoutCache&, int&, int&) {}, {0, 0, 0}},
        {"a pixel of the last row",
         [](TerminalPicture& p, TerminalLayoutCache& c, int&, int&) {
             SetPixel(p, 9, 5, 1);
             c.MarkChanged(5, {9, 1});
         },
         {0, 0, 1}},
        {"a word moved down a row",
         [](TerminalPicture& p, TerminalLayoutCache&, int&, int&) { p.labels[0].y = 4; },
         {0, 1, 1}},
        {"a word's text", [](TerminalPicture& p, TerminalLayoutCache&, int&, int&) { p.labels[0].text = "CD"; }, {0, 0, 1}},
        {"a colour of the palette",
         [](TerminalPicture& p, TerminalLayoutCache&, int&, int&) { p.colours[0] = 0x123456; },
         {1, 1, 1}},
        {"a new terminal size", [](TerminalPicture&, TerminalLayoutCache&, int& c, int& r) { c = 10, r = 4; }, {1, 1, 1, 1}},
        {"the terminal forgotten", [](TerminalPicture&, TerminalLayoutCache& c, int&, int&) { c.Forget(); }, {1, 1, 1, 1}},
        {"a text screen",
         [](TerminalPicture& p, TerminalLayoutCache&, int&, int&) {
             p.mode = ScreenMode::Text25;
             p.textRows = 1, p.textColumns = 2;
             p.cells = {{'h', 7, 0}, {'i', 7, 0}};
         },
         {1, 1, 1, 1}},
        {"back to the picture, changed meanwhile",
         [](TerminalPicture& p, TerminalLayoutCache& c, int&, int&) {
             p.mode = ScreenMode::Vga;
             SetPixel(p, 0, 0, 2);
             c.MarkChanged(0, {0, 1});
         },
         {1, 1, 1, 1}},
    };
    std::vector<ShownCell> before;
    for (const Step& step : steps) {
        step.change(picture, cache, columns, rows);
        const TerminalLayout& layout = cache.LayOut(picture, columns, rows, 0);
        EXPECT_EQ(layout.cells, LayOutTerminal(picture, columns, rows, 0).cells) << step.what;
        const std::vector<uint8_t> laidOut(cache.RowsLaidOut().begin(), cache.RowsLaidOut().end());
        EXPECT_EQ(laidOut, step.rowsLaidOut) << step.what;
        for (int row = 0; row < rows && before.size() == layout.cells.size(); ++row) {
            const auto start = static_cast<std::ptrdiff_t>(row) * columns;
            const bool asBefore = std::equal(layout.cells.begin() + start, layout.cells.begin() + start + columns, before.begin() + start);
            EXPECT_TRUE(laidOut[static_cast<size_t>(row)] || asBefore) << step.what << ": row " << row;
        }
        before = layout.cells;
    }
}
