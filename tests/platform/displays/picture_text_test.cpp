#include "platform/displays/picture_text.h"
#include "platform/displays/label_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/devices/cga.h"
#include "platform/devices/graphics.h"
#include "platform/devices/text_screen.h"
#include "platform/devices/vga.h"
#include "platform/displays/display.h"

namespace {

// The placed words as "row:column:text", in layout order.
std::vector<std::string> Placed(const LabelLayout& layout) {
    std::vector<std::string> placed;
    for (const PlacedText& t : layout.texts) placed.push_back(std::to_string(t.row) + ":" + std::to_string(t.column) + ":" + t.text);
    return placed;
}

PictureLabel Word(int x, int y, const std::string& text) { return {x, y, 8 * static_cast<int>(text.size()), 16, text, 15, 0}; }

// The VGA mode with the text grid's characters noted, printing yellow on black.
struct VgaWithText {
    VgaWithText() {
        text.NoteGlyphsIn(graphics.Glyphs());
        vga.EnterMode();
        text.ResetForMode(ScreenMode::Vga);
        graphics.SetTarget(ScreenMode::Vga);
        text.SetColour(14, 0);
    }
    Vga vga;
    Cga cga;
    TextScreen text{vga, cga};
    Graphics graphics{vga, cga};
};

}  // namespace

TEST(PictureText, WordsKeepTheirCellsAndOrderAndNeverHideEachOther) {
    // A 640 x 480 picture in 80 x 24 cells: 8 pixels a column, 20 a row.
    const PictureCells cells{0, 80, 24, 80, 640, 480};
    struct Case {
        const char* name;
        std::vector<PictureLabel> labels;
        std::vector<std::string> placed;
    };
    // clang-format off
    const Case cases[] = {
        {"at their own cells", {Word(0, 0, "JUN 21"), Word(96, 0, "RISE")}, {"0:0:JUN 21", "0:12:RISE"}},
        {"one cell apart on a row", {Word(0, 0, "LONGWORD"), Word(32, 0, "NEXT")}, {"0:0:LONGWORD ", "0:9:NEXT"}},
        {"moved left from the right edge", {Word(600, 0, "PHASE:LONG"), Word(560, 0, "AGE")},
         {"0:66:AGE", "0:70:PHASE:LONG"}},
        // Text rows of 16 pixels: rows 8 and 9 of the grid both fall in terminal row 6.
        {"a line that would cover another moves down", {Word(0, 112, "daylight"), Word(0, 128, "savings")},
         {"6:0:daylight", "7:0:savings"}},
        {"lines that do not meet share a row", {Word(0, 112, "left"), Word(400, 128, "right")},
         {"6:0:left", "6:50:right"}},
        {"the last rows push the lines above them up",
         {Word(0, 432, "MAP: 1"), Word(0, 448, "ESC"), Word(0, 464, "M for")},
         {"21:0:MAP: 1", "22:0:ESC", "23:0:M for"}},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Placed(LayOutLabels(c.labels, cells)), c.placed) << c.name;
}

// Each terminal row shows two halves of 10 pixels; a word blanks only the
// halves its glyphs reach, so a bar just above a line of words stays.
TEST(PictureText, AWordBlanksOnlyTheHalfCellsItsGlyphsReach) {
    const PictureCells cells{0, 80, 24, 80, 640, 480};
    auto blanks = [&](int y) {
        std::vector<std::string> halves;
        for (const BlankCells& b : LayOutLabels({Word(16, y, "AB")}, cells).blanks)
            halves.push_back(std::to_string(b.row) + ":" + std::to_string(b.firstColumn) + "-" + std::to_string(b.endColumn) +
                             (b.upper ? "U" : "") + (b.lower ? "L" : ""));
        return halves;
    };
    EXPECT_EQ(blanks(32), (std::vector<std::string>{"1:2-4L", "2:2-4U"}));  // pixels 32-47: row 1's lower half, row 2's upper
    EXPECT_EQ(blanks(40), (std::vector<std::string>{"2:2-4UL"}));           // pixels 40-55: row 2 alone
    EXPECT_EQ(blanks(44), (std::vector<std::string>{"2:2-4UL"}));           // pixels 44-59: row 2 alone, to its last pixel
    EXPECT_EQ(blanks(50), (std::vector<std::string>{"2:2-4L", "3:2-4U"}));  // pixels 50-65: two halves of two rows
}

TEST(PictureText, PrintedWordsAreTheCharactersStillShownAndTravelWithACopy) {
    VgaWithText screen;
    TextScreen& text = screen.text;
    Graphics& graphics = screen.graphics;
    text.Locate(2, 1);
    text.Print("Add 1 in  LAT:");
    text.Locate(5, 1);
    text.Print("gone");
    text.Locate(7, 1);
    text.Print("01 02");
    graphics.FilledBox(0, 64, 31, 79, 2);  // drawn over row 5
    graphics.Line(8, 16, 8, 31, 2);        // a box line through the "d" of row 2
    // Row 7 copied 100 pixels to the right, as the map turns its band.
    ImageBuffer band;
    graphics.GetRect(0, 96, 39, 111, band);
    graphics.FilledBox(0, 96, 39, 111, 0);
    graphics.PutRect(band, 100, 96, PutMode::Or);
    graphics.Glyphs().ForgetOverdrawn(graphics);

    std::vector<uint8_t> pixels = graphics.PixelsOf(0, 0, 640, 480);
    Frame frame;
    frame.mode = ScreenMode::Vga;
    frame.width = 640;
    frame.height = 480;
    frame.pixels = pixels;
    std::vector<std::string> words;
    for (const PictureLabel& label : NotedLabels(graphics.Glyphs().Notes(), frame))
        words.push_back(label.text + "@" + std::to_string(label.x) + "," + std::to_string(label.y));
    EXPECT_EQ(words, (std::vector<std::string>{"Add 1 in@0,16", "LAT:@80,16", "01 02@100,96"}));
}

// A word's background is counted again only where pixels under it changed:
// a change elsewhere on its rows keeps the one found before.
TEST(PictureText, AWordKeepsItsBackgroundUnlessPixelsUnderItChanged) {
    VgaWithText screen;
    screen.text.SetColour(14, 1);
    screen.text.Locate(3, 3);
    screen.text.Print("LAT:");  // pixels 16..47 of rows 32..47, on blue
    std::vector<uint8_t> pixels = screen.graphics.PixelsOf(0, 0, 640, 480);
    Frame frame;
    frame.mode = ScreenMode::Vga;
    frame.width = 640;
    frame.height = 480;
    frame.pixels = pixels;
    const std::vector<PictureLabel> first = NotedLabels(screen.graphics.Glyphs().Notes(), frame);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].background, 1);
    std::vector<PictureLabel> before = first;
    before[0].background = 5;  // as if found so before: kept where nothing under the word changed
    struct Case {
        const char* what;
        int row;
        RowSpan span;
        uint8_t background;
    };
    const Case cases[] = {
        {"nothing changed", -1, {}, 5},
        {"a change on its rows, right of it", 40, {48, 52}, 5},
        {"a change on its rows, left of it", 47, {0, 16}, 5},
        {"a change on a row above it", 31, {0, 640}, 5},
        {"a change under its last column", 32, {47, 1}, 1},
        {"a change under its first row", 32, {0, 640}, 1},
    };
    for (const Case& c : cases) {
        std::vector<RowSpan> changed(480);
        if (c.row >= 0) changed[static_cast<size_t>(c.row)] = c.span;
        const std::vector<PictureLabel> labels = NotedLabels(screen.graphics.Glyphs().Notes(), frame, before, changed);
        ASSERT_EQ(labels.size(), 1u) << c.what;
        EXPECT_EQ(labels[0].background, c.background) << c.what;
    }
}

// A fill copies rows of the screen and puts them back, but moves nothing:
// the text beside the filled box keeps its notes, and none appears in the box.
TEST(PictureText, AFloodFillLeavesTheNotesWhereTheyAre) {
    VgaWithText screen;
    TextScreen& text = screen.text;
    Graphics& graphics = screen.graphics;
    text.Locate(1, 1);
    text.Print("AB");
    // The box's top row is the glyphs' middle row, and the last row the fill reads.
    graphics.Box(100, 8, 300, 21, 2);
    graphics.FloodFill(200, 20, 4, 2);
    graphics.Glyphs().ForgetOverdrawn(graphics);
    std::vector<std::string> notes;
    for (const NotedGlyph& g : graphics.Glyphs().Notes())
        notes.push_back(std::string(1, static_cast<char>(g.character)) + "@" + std::to_string(g.x) + "," + std::to_string(g.y));
    EXPECT_EQ(notes, (std::vector<std::string>{"A@0,0", "B@8,0"}));
}

TEST(PictureText, NotedGlyphsLastWhileTheirPixelsStay) {
    Vga vga;
    Cga cga;
    Graphics graphics(vga, cga);
    cga.EnterMode();
    graphics.SetTarget(ScreenMode::Cga);
    auto glyph = [&](uint8_t c, int x) {
        graphics.SetPixel(x, 10, 3);
        graphics.Glyphs().Note({c, x, 10, 3, 5, 3, 4}, graphics.PixelsOf(x, 10, 3, 5));
    };
    glyph('A', 10);
    glyph('B', 14);
    glyph('C', 40);
    glyph('D', 41);                // overlaps C: replaces its note
    graphics.SetPixel(14, 10, 1);  // B drawn over
    graphics.Glyphs().ForgetOverdrawn(graphics);
    std::string left;
    for (const NotedGlyph& g : graphics.Glyphs().Notes()) left += static_cast<char>(g.character);
    EXPECT_EQ(left, "AD");
}

// A vertical line drawn between two words of a row (a panel's edge) parts them.
TEST(PictureText, AVerticalLineBetweenTwoWordsPartsThem) {
    for (const bool line : {true, false}) {
        VgaWithText screen;
        screen.text.Locate(2, 1);
        screen.text.Print("AB");  // pixels 0..15 of rows 16..31
        screen.text.Locate(2, 6);
        screen.text.Print("CD");  // pixels 40..55
        if (line) screen.graphics.Line(24, 0, 24, 47, 7);
        std::vector<uint8_t> pixels = screen.graphics.PixelsOf(0, 0, 640, 480);
        std::vector<uint32_t> overlays;
        std::vector<RowSpan> changed(480, RowSpan{0, 640});
        screen.graphics.Overlays().UpdateShown(pixels, overlays, changed);
        Frame frame;
        frame.mode = ScreenMode::Vga;
        frame.width = 640;
        frame.height = 480;
        frame.pixels = pixels;
        frame.overlays = overlays;
        const std::vector<PictureLabel> labels = NotedLabels(screen.graphics.Glyphs().Notes(), frame);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[1].ruleBefore, line) << (line ? "a line between" : "no line");
    }
}
