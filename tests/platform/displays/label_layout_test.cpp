#include "platform/displays/label_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A VGA word of 8 x 16 glyphs in colour 15, or as given.
PictureLabel Word(int x, int y, const std::string& text, uint8_t colour = 15) {
    return {x, y, 8 * static_cast<int>(text.size()), 16, text, colour, 0};
}

// The 640 x 480 picture as the terminal places it at each size.
struct TerminalSize {
    int columns, rows;
    PictureCells cells;
};
const TerminalSize Sizes[] = {
    {80, 24, {0, 80, 24, 80, 640, 480}},
    {120, 40, {7, 106, 40, 120, 640, 480}},
    {200, 60, {20, 160, 60, 200, 640, 480}},
    {300, 90, {30, 240, 90, 300, 640, 480}},
};

// The placed text that is text, or text and the blank after it.
const PlacedText* Find(const LabelLayout& layout, const std::string& text) {
    for (const PlacedText& t : layout.texts)
        if (t.text == text || t.text == text + " ") return &t;
    return nullptr;
}

}  // namespace

// The hour labels of the map, "00" to "23" three cells apart from column 8:
// at every size each stands centred over its own pixels, while a phrase of
// two colours beside them keeps its letters together.
TEST(LabelLayout, ScaleNumbersStandOverTheirPixelsAndPhrasesKeepTogether) {
    std::string hours;
    for (int hour = 0; hour < 24; ++hour) hours += (hour < 10 ? "0" : "") + std::to_string(hour) + (hour < 23 ? " " : "");
    const std::vector<PictureLabel> labels = {Word(64, 32, hours), Word(8, 448, "ESC", 14), Word(40, 448, "for Main Menu", 12)};
    for (const TerminalSize& size : Sizes) {
        const PictureCells& cells = size.cells;
        const LabelLayout layout = LayOutLabels(labels, cells);
        for (int hour = 0; hour < 24; ++hour) {
            const std::string text = hours.substr(static_cast<size_t>(3 * hour), 2);
            const PlacedText* placed = Find(layout, text);
            ASSERT_NE(placed, nullptr) << size.columns << " x " << size.rows << ": " << text;
            const int pixelMiddle = 64 + 24 * hour + 8;
            const int column = cells.left + CellOfPixel(pixelMiddle, cells.columns, cells.frameWidth);
            // Two characters: the cell of the middle pixel is one of theirs, or beside them.
            EXPECT_LE(std::abs(placed->column + 1 - column), 1) << size.columns << " x " << size.rows << ": " << text;
            EXPECT_EQ(placed->row, Find(layout, "00")->row) << size.columns << " x " << size.rows << ": " << text;
        }
        const PlacedText* escape = Find(layout, "ESC");
        const PlacedText* rest = Find(layout, "for Main Menu");
        ASSERT_TRUE(escape && rest) << size.columns << " x " << size.rows;
        EXPECT_EQ(escape->column, cells.left + CellOfPixel(8, cells.columns, cells.frameWidth)) << size.columns << " x " << size.rows;
        EXPECT_EQ(rest->column, escape->column + 4) << size.columns << " x " << size.rows;
        EXPECT_EQ(rest->row, escape->row) << size.columns << " x " << size.rows;
    }
}

// A phrase of a few numbers is a scale; numbers with other signs among them,
// or a number alone, are a phrase.
TEST(LabelLayout, OnlyARunOfNumbersAloneIsAScale) {
    const PictureCells cells = Sizes[3].cells;  // three pixels a cell
    struct Case {
        const char* name;
        std::vector<PictureLabel> labels;
        std::vector<std::string> placed;  // "column:text"
    };
    // clang-format off
    const Case cases[] = {
        {"two numbers", {Word(0, 0, "12 34")}, {"32:12", "41:34"}},
        {"numbers of two colours", {Word(0, 0, "12"), Word(24, 0, "34", 12)}, {"32:12", "41:34"}},
        {"a signed value", {Word(0, 0, "+41 30")}, {"30:+41 30"}},
        {"a number after a word", {Word(0, 0, "MAP:", 12), Word(40, 0, "1")}, {"30:MAP: ", "35:1"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<std::string> placed;
        for (const PlacedText& t : LayOutLabels(c.labels, cells).texts) placed.push_back(std::to_string(t.column) + ":" + t.text);
        EXPECT_EQ(placed, c.placed) << c.name;
    }
}

// Words parted by a vertical rule (a panel's edge) stand in two areas: at
// 80 x 24, where two lines of the right area claim the last row, that area
// moves up a row while the word left of the rule keeps its own row.
TEST(LabelLayout, AreasPartedByARuleMoveApart) {
    const PictureCells cells = Sizes[0].cells;
    PictureLabel panel = Word(72, 440, "PANEL");
    for (bool rule : {true, false}) {
        panel.ruleBefore = rule;
        std::vector<std::string> placed;
        for (const PlacedText& t : LayOutLabels({Word(0, 440, "LEFT"), panel, Word(72, 456, "NEXT"), Word(72, 464, "LAST")}, cells).texts)
            placed.push_back(std::to_string(t.row) + ":" + std::to_string(t.column) + ":" + t.text);
        const std::vector<std::string> expected = rule ? std::vector<std::string>{"22:0:LEFT", "21:9:PANEL", "22:9:NEXT", "23:9:LAST"}
                                                       : std::vector<std::string>{"21:0:LEFT", "21:9:PANEL", "22:9:NEXT", "23:9:LAST"};
        EXPECT_EQ(placed, expected) << (rule ? "parted" : "one line");
    }
}
