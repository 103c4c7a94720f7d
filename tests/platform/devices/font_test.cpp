// The embedded fonts: both sizes hold real code-page-437 glyphs, including
// the shades, blocks, box drawing and the symbols of the control range.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/devices/font.h"

namespace {

std::vector<uint8_t> Rows(uint8_t code, int height) {
    if (height == 16) {
        auto g = Glyph8x16(code);
        return {g.begin(), g.end()};
    }
    auto g = Glyph8x8(code);
    return {g.begin(), g.end()};
}

uint8_t Mirrored(uint8_t row) {
    uint8_t m = 0;
    for (int b = 0; b < 8; ++b) m = static_cast<uint8_t>(m | (((row >> b) & 1) << (7 - b)));
    return m;
}

int LitPixels(const std::vector<uint8_t>& rows) {
    int n = 0;
    for (uint8_t r : rows) n += std::popcount(r);
    return n;
}

class FontTest : public ::testing::TestWithParam<int> {};

TEST_P(FontTest, SpaceIsBlankAndFullBlockIsSolid) {
    const int h = GetParam();
    EXPECT_EQ(LitPixels(Rows(' ', h)), 0);
    EXPECT_EQ(LitPixels(Rows(0, h)), 0);
    for (uint8_t r : Rows(0xDB, h)) EXPECT_EQ(r, 0xFF);
}

TEST_P(FontTest, HalfBlocksSplitTheCellBetweenThem) {
    const int h = GetParam();
    // The upper half block is solid from the top, the lower one from there to
    // the bottom (in the 8 x 16 font the split falls after row 7, as on the VGA).
    const auto upper = Rows(0xDF, h), lower = Rows(0xDC, h);
    for (int r = 0; r < h; ++r) EXPECT_EQ(upper[r] ^ lower[r], 0xFF) << "row " << r;
    int split = 0;
    while (split < h && upper[split] == 0xFF) ++split;
    EXPECT_EQ(LitPixels(upper), 8 * split);  // nothing below the solid rows
    EXPECT_GE(split, h / 2 - 1);
    EXPECT_LE(split, h / 2);
}

TEST_P(FontTest, ShadesCoverAQuarterHalfAndThreeQuarters) {
    const int h = GetParam();
    EXPECT_EQ(LitPixels(Rows(0xB0, h)), 8 * h / 4);
    EXPECT_EQ(LitPixels(Rows(0xB1, h)), 8 * h / 2);
    EXPECT_EQ(LitPixels(Rows(0xB2, h)), 8 * h * 3 / 4);
    // The light shade is a dot pattern: every row has some ink, none is solid.
    for (uint8_t r : Rows(0xB0, h)) {
        EXPECT_GT(std::popcount(r), 0);
        EXPECT_LT(std::popcount(r), 8);
    }
}

TEST_P(FontTest, BoxDrawingLinesRunThroughTheCell) {
    const int h = GetParam();
    // Vertical line: the same non-empty column pattern in every row.
    const auto vertical = Rows(0xB3, h);
    for (uint8_t r : vertical) EXPECT_EQ(r, vertical[0]);
    EXPECT_NE(vertical[0], 0);
    // Horizontal line: solid rows and blank rows only, at least one solid.
    int solid = 0;
    for (uint8_t r : Rows(0xC4, h)) {
        EXPECT_TRUE(r == 0x00 || r == 0xFF);
        solid += r == 0xFF;
    }
    EXPECT_GE(solid, 1);
}

TEST_P(FontTest, LetterAIsRoughlySymmetric) {
    const int h = GetParam();
    const auto a = Rows('A', h);
    EXPECT_GT(LitPixels(a), 10);
    // Glyphs sit in the left seven columns, so the mirror image is compared
    // one column to the left as well; the better fit differs in few pixels.
    int differ = 0, differShifted = 0;
    for (uint8_t r : a) {
        const uint8_t m = Mirrored(r);
        differ += std::popcount(static_cast<uint8_t>(m ^ r));
        differShifted += std::popcount(static_cast<uint8_t>((m << 1) ^ r));
    }
    EXPECT_LE(std::min(differ, differShifted), h / 4);
    EXPECT_NE(a, Rows('V', h));
}

TEST_P(FontTest, ControlRangeHoldsDistinctSymbols) {
    const int h = GetParam();
    // Smiling faces, heart, note, arrows: all drawn, and no two alike.
    for (int code = 1; code < 32; ++code) {
        EXPECT_GT(LitPixels(Rows(static_cast<uint8_t>(code), h)), 0) << "code " << code;
        for (int other = 1; other < code; ++other)
            EXPECT_NE(Rows(static_cast<uint8_t>(code), h), Rows(static_cast<uint8_t>(other), h))
                << "codes " << other << " and " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, FontTest, ::testing::Values(16, 8),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

}  // namespace
