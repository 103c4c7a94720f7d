// The CGA adapter: the interlaced layout of its 16 KiB and its colours.
#include <gtest/gtest.h>

#include "platform/devices/cga.h"

namespace {

// A pixel's byte is at (y % 2) * 8192 + (y / 2) * 80 + x / 4, shifted left by 6 - 2 * (x % 4). For
// 3, 1 that is byte 8192 with no shift, so colour 2 gives 0x02.
TEST(Cga, PixelsSitInTheInterlacedBanksFourToAByteFromTheTopBits) {
    struct Case {
        int x, y;
        uint8_t colour;
        int offset;
        uint8_t byte;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 3, 0, 0xC0},
        {3, 0, 1, 0, 0x01},
        {3, 1, 2, 8192, 0x02},          // odd rows in the second bank
        {4, 2, 3, 80 + 1, 0xC0},        // row 2: second row of the first bank
        {319, 199, 3, 8192 + 99 * 80 + 79, 0x03},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new adapter for each case, so the byte holds this one pixel and can be compared whole.
        Cga cga;
        cga.SetPixel(c.x, c.y, c.colour);
        EXPECT_EQ(cga.Memory()[c.offset], c.byte) << c.x << "," << c.y;
        EXPECT_EQ(cga.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
}

TEST(Cga, SettingAPixelKeepsItsNeighboursInTheSameByte) {
    Cga cga;
    cga.WriteByte(0, 0xFF);
    cga.SetPixel(1, 0, 0);
    // Pixel 1 is bits 5 and 4: 11 11 11 11 becomes 11 00 11 11.
    EXPECT_EQ(cga.ReadByte(0), 0xCF);
    EXPECT_EQ(cga.Pixel(0, 0), 3);
    EXPECT_EQ(cga.Pixel(1, 0), 0);
    EXPECT_EQ(cga.Pixel(2, 0), 3);
    cga.SetPixel(-1, 0, 3);  // off the screen: ignored
    // Unchecked, column 320 would land in byte 80, the start of row 2.
    cga.SetPixel(320, 0, 3);
    EXPECT_EQ(cga.Pixel(320, 0), 0);
    EXPECT_EQ(cga.ReadByte(0), 0xCF);
}

TEST(Cga, PaletteOneIsBackgroundThenLightCyanLightMagentaWhite) {
    Cga cga;
    cga.EnterMode();
    const auto p = cga.Palette();
    EXPECT_EQ(p[0], (Rgb666{0, 0, 0}));
    EXPECT_EQ(p[1], (Rgb666{21, 63, 63}));
    EXPECT_EQ(p[2], (Rgb666{63, 21, 63}));
    EXPECT_EQ(p[3], (Rgb666{63, 63, 63}));
    // The background replaces entry 0 alone; white must stay as it was.
    cga.SetBackground(1);
    EXPECT_EQ(cga.Palette()[0], (Rgb666{0, 0, 42}));
    EXPECT_EQ(cga.Palette()[3], (Rgb666{63, 63, 63}));
}

TEST(Cga, EnteringTheModeClearsMemory) {
    Cga cga;
    cga.WriteByte(100, 0x55);
    // Set before EnterMode, so the black entry 0 below shows that the mode resets the background
    // too.
    cga.SetBackground(4);
    cga.EnterMode();
    EXPECT_EQ(cga.ReadByte(100), 0);
    EXPECT_EQ(cga.Palette()[0], (Rgb666{0, 0, 0}));
}

}  // namespace
