/*
 * Checks when a terminal counts as too small for a screen and what is shown then. TooSmallSign
 * gives the message, or nothing when the screen fits, and SignAlone lays a message out as a full
 * set of terminal cells.
 */
#include "platform/displays/terminal_size_sign.h"

#include <gtest/gtest.h>

// Text modes are judged by columns alone, pictures by both measures whatever their text columns:
// the Cga cases have 40 and still need 80.
TEST(TerminalSizeSign, TextScreensNeedTheirColumnsAndPicturesEightyByTwentyFour) {
    struct Case {
        ScreenMode mode;
        int textColumns, columns, rows;
        const char* sign;  // null: the screen is shown
    };
    // clang-format off
    const Case cases[] = {
        {ScreenMode::Text25, 80, 80, 5, nullptr},  // short text screens scroll
        {ScreenMode::Text25, 80, 79, 50, "Terminal too small: need 80 columns, have 79"},
        {ScreenMode::Text43, 80, 60, 20, "Terminal too small: need 80 columns, have 60"},
        {ScreenMode::Vga, 80, 80, 24, nullptr},
        {ScreenMode::Vga, 80, 300, 90, nullptr},
        {ScreenMode::Vga, 80, 60, 20, "Terminal too small: need 80 x 24, have 60 x 20"},
        {ScreenMode::Vga, 80, 79, 24, "Terminal too small: need 80 x 24, have 79 x 24"},
        {ScreenMode::Cga, 40, 100, 12, "Terminal too small: need 80 x 24, have 100 x 12"},
        {ScreenMode::Cga, 40, 80, 23, "Terminal too small: need 80 x 24, have 80 x 23"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<std::string> sign = TooSmallSign(c.mode, c.textColumns, c.columns, c.rows);
        // The null is turned into an empty optional by hand, as a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(sign, c.sign ? std::optional<std::string>(c.sign) : std::nullopt) << c.columns << " x " << c.rows;
    }
}

// Nine characters in a 4 x 2 terminal: four fit, the rest do not wrap, and the second row's cells
// stay default ones.
TEST(TerminalSizeSign, StandsAloneOnTheTopRowCutToTheWidth) {
    const std::vector<ShownCell> cells = SignAlone("TOO SMALL", 4, 2);
    ASSERT_EQ(cells.size(), 8u);
    const std::u32string top = {cells[0].character, cells[1].character, cells[2].character, cells[3].character};
    EXPECT_EQ(top, U"TOO ");
    EXPECT_EQ(cells[0].foreground, SignForeground);
    EXPECT_EQ(cells[3].background, SignBackground);
    for (size_t i = 4; i < cells.size(); ++i) EXPECT_EQ(cells[i], ShownCell{}) << i;
}
