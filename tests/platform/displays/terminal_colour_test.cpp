/*
 * Checks the path from a COLORTERM value to a colour depth, and from a 24-bit RGB value to the
 * escape sequence written at that depth. The nearest-colour search is tested by itself first, and
 * its results for yellow and blue return in the palette sequences. The functions take all they
 * need as arguments, so the order of the tests does not matter.
 */
#include "platform/displays/terminal_colour.h"

#include <gtest/gtest.h>

TEST(TerminalColour, TrueColourOnlyWhereColortermPromisesIt) {
    EXPECT_EQ(ColourDepthOf("truecolor"), ColourDepth::TrueColour);
    EXPECT_EQ(ColourDepthOf("24bit"), ColourDepth::TrueColour);
    EXPECT_EQ(ColourDepthOf(nullptr), ColourDepth::Palette256);
    EXPECT_EQ(ColourDepthOf(""), ColourDepth::Palette256);
    EXPECT_EQ(ColourDepthOf("yes"), ColourDepth::Palette256);
}

TEST(TerminalColour, PicksTheNearestOfThe256Colours) {
    struct Case {
        uint32_t rgb;
        // A cube index is 16 + 36r + 6g + b over levels 0, 95, 135, 175, 215 and 255: 0xAA5500
        // rounds to levels 3, 1, 0, giving 130.
        int index;
    };
    // clang-format off
    const Case cases[] = {
        {0x000000, 16},  {0xFFFFFF, 231}, {0xFF0000, 196}, {0x0000AA, 19},   // cube corners and the PC's blue
        {0x00AA00, 34},  {0xAA5500, 130}, {0xFFFF55, 227}, {0x55FFFF, 87},
        {0x555555, 240}, {0xAAAAAA, 248}, {0x808080, 244},                   // greys take the grey ramp
        {0x080808, 232}, {0xEEEEEE, 255},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Nearest256(c.rgb), c.index) << std::hex << c.rgb;
}

TEST(TerminalColour, WritesTheSequenceOfEachDepth) {
    EXPECT_EQ(ForegroundSequence(0xFFFF55, ColourDepth::TrueColour), "\x1b[38;2;255;255;85m");
    EXPECT_EQ(BackgroundSequence(0x0000AA, ColourDepth::TrueColour), "\x1b[48;2;0;0;170m");
    EXPECT_EQ(ForegroundSequence(0xFFFF55, ColourDepth::Palette256), "\x1b[38;5;227m");
    EXPECT_EQ(BackgroundSequence(0x0000AA, ColourDepth::Palette256), "\x1b[48;5;19m");
}
