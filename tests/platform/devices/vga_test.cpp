// The VGA adapter: plane memory through Map Mask and Read Map Select, pixels
// spread over the four planes, and the palette.
#include <gtest/gtest.h>

#include <memory>

#include "platform/devices/vga.h"

namespace {

TEST(Vga, WriteByteGoesToEveryPlaneEnabledInMapMaskAndReadsFollowReadMapSelect) {
    auto vga = std::make_unique<Vga>();
    vga->SetMapMask(0b0101);
    vga->WriteByte(10, 0xA5);
    vga->SetMapMask(0b0010);
    vga->WriteByte(10, 0x3C);
    // Mask 0b0101 sends 0xA5 to planes 0 and 2, then 0b0010 sends 0x3C to plane 1 alone, so the
    // second write must leave the first one's planes as they were. Plane 3, enabled by neither,
    // keeps its zero.
    const uint8_t expected[4] = {0xA5, 0x3C, 0xA5, 0x00};
    for (uint8_t plane = 0; plane < 4; ++plane) {
        vga->SetReadMapSelect(plane);
        EXPECT_EQ(vga->ReadByte(10), expected[plane]) << "plane " << int(plane);
        EXPECT_EQ(vga->ReadByte(11), 0) << "plane " << int(plane);
    }
}

TEST(Vga, PixelAttributeBitKLivesInPlaneKWithTheLeftmostPixelInTheTopBit) {
    auto vga = std::make_unique<Vga>();
    vga->SetPixel(9, 1, 0b1011);  // row 1, byte 1, second pixel from the left
    // Row 1 starts 80 bytes in, as 640 pixels take 80 bytes of a plane, and pixel 9 is in byte 9 /
    // 8 = 1 of it, at bit 0x80 >> 1 = 0x40.
    const int offset = 80 + 1;
    EXPECT_EQ(vga->Planes()[0][offset], 0x40);
    EXPECT_EQ(vga->Planes()[1][offset], 0x40);
    EXPECT_EQ(vga->Planes()[2][offset], 0x00);
    EXPECT_EQ(vga->Planes()[3][offset], 0x40);
    EXPECT_EQ(vga->Pixel(9, 1), 11);
    EXPECT_EQ(vga->Pixel(8, 1), 0);
    EXPECT_EQ(vga->Pixel(10, 1), 0);
    vga->SetPixel(9, 1, 4);  // overwriting clears the other planes' bits
    EXPECT_EQ(vga->Pixel(9, 1), 4);
    EXPECT_EQ(vga->Planes()[0][offset], 0x00);

    vga->SetMapMask(0x0F);
    vga->WriteByte(Vga::PlaneBytes - 1, 0x01);  // last byte: the bottom right pixel
    EXPECT_EQ(vga->Pixel(639, 479), 15);
    EXPECT_EQ(vga->Pixel(638, 479), 0);
}

TEST(Vga, AccessOutsideTheScreenIsIgnored) {
    auto vga = std::make_unique<Vga>();
    const auto before = vga->Version();
    // One step past each edge. A check of the byte offset alone would not do: (640, 0) works out
    // as byte 80, the first pixel of row 1.
    for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 480}}) {
        vga->SetPixel(x, y, 15);
        EXPECT_EQ(vga->Pixel(x, y), 0);
    }
    vga->WriteByte(Vga::PlaneBytes, 0xFF);
    vga->WriteByte(-1, 0xFF);
    EXPECT_EQ(vga->ReadByte(Vga::PlaneBytes), 0);
    // Ignored writes do not count as changes, so the version stays where it was.
    EXPECT_EQ(vga->Version(), before);
}

TEST(Vga, PaletteValueIsBlueGreenRedInBytesOfSixBits) {
    auto vga = std::make_unique<Vga>();
    vga->SetPaletteValue(3, 65536 * 10 + 256 * 20 + 30);
    // Red is the lowest byte of the value but the first field of Rgb666, so 10, 20, 30 comes back
    // as 30, 20, 10.
    EXPECT_EQ(vga->Palette()[3], (Rgb666{30, 20, 10}));
    vga->SetPaletteValue(15, 65536 * 63 + 256 * 63 + 63);
    EXPECT_EQ(vga->Palette()[15], (Rgb666{63, 63, 63}));
    vga->SetPaletteValue(0, 0);
    EXPECT_EQ(vga->Palette()[0], (Rgb666{0, 0, 0}));
}

TEST(Vga, EnteringTheModeClearsAndRestoresTheStandardPalette) {
    auto vga = std::make_unique<Vga>();
    vga->SetPixel(5, 5, 9);
    // Palette entry 1, the mask and the read plane are moved off the values expected below, so the
    // checks pass only if EnterMode sets them back.
    vga->SetPaletteValue(1, 0x3F3F3F);
    vga->SetMapMask(1);
    vga->SetReadMapSelect(2);
    vga->EnterMode();
    EXPECT_EQ(vga->Pixel(5, 5), 0);
    EXPECT_EQ(vga->MapMask(), 0x0F);
    EXPECT_EQ(vga->ReadMapSelect(), 0);
    const auto& p = vga->Palette();
    EXPECT_EQ(p[0], (Rgb666{0, 0, 0}));
    EXPECT_EQ(p[1], (Rgb666{0, 0, 42}));     // blue
    EXPECT_EQ(p[6], (Rgb666{42, 21, 0}));    // brown
    EXPECT_EQ(p[7], (Rgb666{42, 42, 42}));   // light grey
    EXPECT_EQ(p[8], (Rgb666{21, 21, 21}));   // dark grey
    EXPECT_EQ(p[14], (Rgb666{63, 63, 21}));  // yellow
    EXPECT_EQ(p[15], (Rgb666{63, 63, 63}));  // white
}

}  // namespace
