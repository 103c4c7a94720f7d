// Writing a run of display-memory bytes: only the planes the Map Mask
// enables, clipped to the plane.
#include <gtest/gtest.h>

#include <vector>

#include "platform/devices/vga.h"

TEST(VgaWriteBytes, WritesTheEnabledPlanesAndClipsToThePlane) {
    Vga vga;
    vga.EnterMode();
    const std::vector<uint8_t> bytes = {0x81, 0x42, 0x24};
    vga.SetMapMask(0x05);
    vga.WriteBytes(10, bytes.data(), 3);
    for (int plane = 0; plane < 4; ++plane)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(vga.Planes()[plane][10 + i], (plane == 0 || plane == 2) ? bytes[i] : 0) << plane << ' ' << i;
    vga.SetMapMask(0x08);
    vga.WriteBytes(Vga::PlaneBytes - 2, bytes.data(), 3);  // the third byte falls off the end
    vga.WriteBytes(-1, bytes.data(), 3);                   // the first falls before the start
    EXPECT_EQ(vga.Planes()[3][Vga::PlaneBytes - 2], 0x81);
    EXPECT_EQ(vga.Planes()[3][Vga::PlaneBytes - 1], 0x42);
    EXPECT_EQ(vga.Planes()[3][0], 0x42);
    EXPECT_EQ(vga.Planes()[3][1], 0x24);
}
