#include "platform/displays/text_viewport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A screen from a picture: '#' a written row, '.' an empty one.
std::vector<bool> Blanks(const std::string& rows) {
    std::vector<bool> blank;
    for (char c : rows) blank.push_back(c == '.');
    return blank;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
}

}  // namespace

TEST(TextViewport, HidesOnlyEmptyRowsWhileTheWrittenOnesFit) {
    struct Case {
        const char* name;
        std::string screen;
        int cursor, terminalRows;
        std::vector<int> shown;
    };
    const std::string menu = std::string(22, '#') + "...";  // rows 1-22 written
    const Case cases[] = {
        {"taller terminal", menu, 22, 30, [] { auto r = Range(1, 25); r.resize(30, 0); return r; }()},
        {"one row short", menu, 22, 24, Range(1, 24)},
        {"written to the last row", "." + std::string(24, '#'), 25, 24, Range(2, 25)},
        {"exactly what is written", "." + std::string(22, '#') + "..", 23, 22, Range(2, 23)},
    };
    for (const auto& c : cases) {
        TextViewport view = LayOutTextRows(Blanks(c.screen), c.cursor, c.terminalRows, 0);
        EXPECT_EQ(view.shownRows, c.shown) << c.name;
        EXPECT_EQ(view.signRow, -1) << c.name;
    }
}

TEST(TextViewport, KeepsThePromptAndASignAndScrollsTheRestWithinItsRange) {
    // The 43-row almanac: rows 2-42 written, the cursor on the empty row 43 below the prompt of row 42.
    const std::vector<bool> almanac = Blanks("." + std::string(41, '#') + ".");
    struct Case {
        int scroll;
        int firstShown, usedScroll, above, below;
    };
    // clang-format off
    const Case cases[] = {
        {0, 2, 0, 0, 18},     // from the top at first
        {5, 7, 5, 5, 13},
        {18, 20, 18, 18, 0},  // the window reaches the row above the prompt
        {99, 20, 18, 18, 0},  // and goes no further
        {-4, 2, 0, 0, 18},
    };
    // clang-format on
    for (const auto& c : cases) {
        TextViewport view = LayOutTextRows(almanac, 43, 24, c.scroll);
        ASSERT_EQ(view.shownRows.size(), 24u);
        EXPECT_EQ(view.windowRows, 22) << c.scroll;
        EXPECT_EQ(view.shownRows[0], c.firstShown) << c.scroll;
        EXPECT_EQ(view.shownRows[21], c.firstShown + 21) << c.scroll;
        EXPECT_EQ(view.signRow, 22) << c.scroll;
        EXPECT_EQ(view.shownRows[22], 0) << c.scroll;
        EXPECT_EQ(view.shownRows[23], 42) << c.scroll;  // the prompt, always
        EXPECT_EQ(view.scroll, c.usedScroll) << c.scroll;
        EXPECT_EQ(view.hiddenAbove, c.above) << c.scroll;
        EXPECT_EQ(view.hiddenBelow, c.below) << c.scroll;
    }
}

TEST(TextViewport, PromptInTheMiddleIsShownOnceAndTheRowsAroundItScroll) {
    // A form: written rows 1-25, the cursor on row 12, where a line is being entered.
    TextViewport view = LayOutTextRows(Blanks(std::string(25, '#')), 12, 10, 7);
    EXPECT_EQ(view.shownRows, (std::vector<int>{8, 9, 10, 11, 13, 14, 15, 16, 0, 12}));
    EXPECT_EQ(view.hiddenAbove, 7);
    EXPECT_EQ(view.hiddenBelow, 24 - 8 - 7);
}
