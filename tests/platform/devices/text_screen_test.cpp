/*
 * Checks the character grid in the text modes and over the VGA and CGA pictures. A TextScreen
 * built on both adapters keeps cells, a colour and a cursor counted from 1; printing, tabs, line
 * ends and backspace all act at that cursor, and scrolling follows from it. In the graphics modes
 * the same calls also change the adapter's pixels. Tests that set no mode rely on the 25 by 80
 * grid of a new screen; the pixel tests enter the adapter's mode and then reset the text for it.
 */
#include "platform/devices/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/devices/cga.h"
#include "platform/devices/font.h"
#include "platform/devices/vga.h"

namespace {

// The adapters come before text because its initializer binds to them.
struct Screens {
    Vga vga;
    Cga cga;
    TextScreen text{vga, cga};
};

std::string Trimmed(std::string row) {
    // For a row of blanks the search returns npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}  // namespace

TEST(TextScreen, ModesSetTheirGrids) {
    Screens s;
    struct Case {
        ScreenMode mode;
        int rows, columns;
    };
    for (const Case& c : {Case{ScreenMode::Text25, 25, 80}, Case{ScreenMode::Text43, 43, 80},
                          Case{ScreenMode::Vga, 30, 80}, Case{ScreenMode::Cga, 25, 40}}) {
        // Moves the cursor away from home, so that finding it at (1, 1) below is the work of
        // ResetForMode.
        s.text.Locate(3, 3);
        s.text.ResetForMode(c.mode);
        EXPECT_EQ(s.text.Rows(), c.rows);
        EXPECT_EQ(s.text.Columns(), c.columns);
        EXPECT_EQ(s.text.CursorRow(), 1);
        EXPECT_EQ(s.text.CursorColumn(), 1);
    }
}

TEST(TextScreen, PrintStaysOnTheLineAndNewLineEndsIt) {
    Screens s;
    s.text.SetColour(14, 1);
    s.text.Print("AB");
    s.text.Print("C");
    EXPECT_EQ(s.text.CursorColumn(), 4);
    s.text.PrintLine("D");
    s.text.Print("E");
    EXPECT_EQ(Trimmed(s.text.RowText(1)), "ABCD");
    EXPECT_EQ(Trimmed(s.text.RowText(2)), "E");
    EXPECT_EQ(s.text.Cell(1, 2), (TextCell{'B', 14, 1}));
    EXPECT_EQ(s.text.Cell(1, 5), (TextCell{' ', 7, 0})) << "unprinted cells keep the colour of the clear";
}

TEST(TextScreen, AFullRowEndsWithoutAnExtraBlankRow) {
    Screens s;
    const std::string full(80, 'x');
    // The 80th character already ends row 1, so the line end that follows must not end another;
    // otherwise "next" would be in row 3.
    s.text.PrintLine(full);
    s.text.PrintLine("next");
    EXPECT_EQ(s.text.RowText(1), full);
    EXPECT_EQ(Trimmed(s.text.RowText(2)), "next");
    // A text longer than the row wraps onto the next one.
    s.text.Locate(5, 78);
    s.text.Print("12345");
    // The string counts from 0, so index 77 is column 78.
    EXPECT_EQ(s.text.RowText(5).substr(77), "123");
    EXPECT_EQ(Trimmed(s.text.RowText(6)), "45");
}

TEST(TextScreen, ScrollsAtTheBottomOnlyWhenAnotherCharacterOrLineEndFollows) {
    Screens s;
    for (int row = 1; row <= 25; ++row) {
        s.text.Locate(row, 1);
        s.text.Print("row" + std::to_string(row));
    }
    // Filling the last cell of the screen does not scroll by itself.
    s.text.Locate(25, 80);
    // The row is full and the cursor reports column 1, but still on row 25: the scroll is held
    // back until something more is printed.
    s.text.Print("z");
    EXPECT_EQ(Trimmed(s.text.RowText(1)), "row1");
    EXPECT_EQ(s.text.CursorRow(), 25);
    EXPECT_EQ(s.text.CursorColumn(), 1);
    // Now the held scroll happens first, taking row 25 with its 'z' up to row 24, and "w" goes
    // into the emptied last row.
    s.text.Print("w");
    EXPECT_EQ(Trimmed(s.text.RowText(1)), "row2");
    EXPECT_EQ(s.text.RowText(24).substr(0, 5), "row25");
    EXPECT_EQ(s.text.RowText(24)[79], 'z');
    EXPECT_EQ(Trimmed(s.text.RowText(25)), "w");
    // No scroll is pending after "w", so this line end moves the screen by one row.
    s.text.NewLine();
    EXPECT_EQ(Trimmed(s.text.RowText(1)), "row3");
    EXPECT_EQ(Trimmed(s.text.RowText(25)), "");
}

TEST(TextScreen, TabMovesToTheColumnOrToItOnTheNextRow) {
    Screens s;
    s.text.Print("*");
    s.text.Tab(15);
    s.text.Print("*");
    // The cursor is at column 16, past 10, so the tab goes to the next row. The later Tab(11)
    // finds the cursor already at column 11 and stays.
    s.text.Tab(10);
    s.text.Print("x");
    s.text.Tab(11);
    s.text.Print("y");
    EXPECT_EQ(s.text.RowText(1).substr(0, 16), "*             * ");
    EXPECT_EQ(s.text.RowText(2).substr(0, 12), "         xy ");
}

TEST(TextScreen, PlainNumberPrintHasASignBlankAndATrailingBlank) {
    Screens s;
    // Prints " 41 ": the first blank stands where a minus sign would, as the -81.5 below shows.
    s.text.PrintNumber(41);
    s.text.Print("deg ");
    s.text.PrintNumber(-81.5f);
    s.text.Print("|");
    EXPECT_EQ(Trimmed(s.text.RowText(1)), " 41 deg -81.5 |");
}

TEST(TextScreen, ShortestDigitsOfASingleAsThePcPrintedThem) {
    // At most seven digits are kept, so 12345678 becomes 1.234568E+07 while 9999999 stays plain.
    // Small values stay plain while seven decimals hold them: .0001234 does, but 0.001234567 needs
    // nine and takes an exponent. There is no 0 before the point.
    struct Case {
        float value;
        const char* digits;
    };
    // clang-format off
    const Case cases[] = {
        {0, "0"},           {5, "5"},                {-5, "-5"},         {41.5f, "41.5"},
        {23.5f, "23.5"},    {0.1f, ".1"},            {-0.5f, "-.5"},     {100, "100"},
        {1.0f / 3, ".3333333"}, {2.0f / 3, ".6666667"}, {1234567, "1234567"}, {9999999, "9999999"},
        {1e7f, "1E+07"},    {1e8f, "1E+08"},         {12345678, "1.234568E+07"},
        {0.0001234f, ".0001234"}, {1e-7f, ".0000001"}, {1e-8f, "1E-08"}, {0.001234567f, "1.234567E-03"},
        {-2.5e-20f, "-2.5E-20"}, {3.4028235e38f, "3.402823E+38"}, {2451545.0f, "2451545"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ShortestDigits(c.value), c.digits) << c.value;
}

TEST(TextScreen, BackspaceErasesBackAcrossTheRowStart) {
    Screens s;
    s.text.Locate(1, 79);
    // 'a' and 'b' fill columns 79 and 80 and 'c' wraps to row 2. The first backspace erases 'c',
    // and the second steps back over the row start and erases 'b'.
    s.text.Print("abc");
    s.text.Backspace();
    EXPECT_EQ(s.text.CursorRow(), 2);
    EXPECT_EQ(s.text.CursorColumn(), 1);
    s.text.Backspace();
    EXPECT_EQ(s.text.CursorRow(), 1);
    EXPECT_EQ(s.text.CursorColumn(), 80);
    EXPECT_EQ(s.text.RowText(1).substr(78), "a ");
    EXPECT_EQ(s.text.Cell(2, 1).character, ' ');
    s.text.Locate(1, 1);
    // At the top left corner there is nothing to step back to, so the cursor stays.
    s.text.Backspace();
    EXPECT_EQ(s.text.CursorColumn(), 1);
}

TEST(TextScreen, VersionMovesOnlyWithVisibleChanges) {
    Screens s;
    s.text.Print("same");
    const uint64_t v = s.text.Version();
    s.text.Locate(1, 1);
    s.text.Print("same");
    // Rewriting equal cells and moving the cursor do not count as changes; a single differing
    // letter does.
    EXPECT_EQ(s.text.Version(), v);
    s.text.Locate(1, 1);
    s.text.Print("Same");
    EXPECT_GT(s.text.Version(), v);
}

TEST(TextScreen, GraphicsModesDrawEachCharacterOpaquelyWithTheFont) {
    Screens s;
    s.vga.EnterMode();
    s.text.ResetForMode(ScreenMode::Vga);
    // The patch covers cells 2 to 4 of row 2. Cell (2, 2) starts at pixel (8, 16), so its unlit
    // pixels must turn from 9 to 0.
    for (int x = 0; x < 24; ++x)
        for (int y = 16; y < 32; ++y) s.vga.SetPixel(x + 8, y, 9);  // drawn over by the text
    s.text.SetColour(14, 0);
    s.text.Locate(2, 2);
    s.text.Print("A");
    const auto a = Glyph8x16('A');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(s.vga.Pixel(8 + x, 16 + y), (a[y] & (0x80 >> x)) ? 14 : 0) << x << ',' << y;
    EXPECT_EQ(s.vga.Pixel(16, 16), 9) << "the next cell is untouched";
    EXPECT_EQ(s.text.Cell(2, 2).character, 'A');

    s.cga.EnterMode();
    s.text.ResetForMode(ScreenMode::Cga);
    s.text.SetColour(3, 0);
    // The last cell, from x = 39 x 8 = 312 and y = 24 x 8 = 192. A scroll on filling it would move
    // the glyph out of the place checked.
    s.text.Locate(25, 40);
    s.text.Print("g");
    const auto g = Glyph8x8('g');
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(s.cga.Pixel(312 + x, 192 + y), (g[y] & (0x80 >> x)) ? 3 : 0) << x << ',' << y;
}

TEST(TextScreen, GraphicsScrollMovesThePictureUpByOneCellRow) {
    Screens s;
    s.cga.EnterMode();
    s.text.ResetForMode(ScreenMode::Cga);
    s.cga.SetPixel(5, 8, 2);    // cell row 2
    s.cga.SetPixel(5, 199, 1);  // bottom cell row
    s.text.Locate(25, 1);
    s.text.NewLine();
    EXPECT_EQ(s.cga.Pixel(5, 0), 2);
    EXPECT_EQ(s.cga.Pixel(5, 191), 1);
    EXPECT_EQ(s.cga.Pixel(5, 199), 0);
}
