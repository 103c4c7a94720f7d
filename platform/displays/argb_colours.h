// The palette as the displays that show pixels give it: 32-bit colours.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/devices/vga.h"

// A 6-bit palette channel (0-63) as 8 bits (0-255), 63 -> 255.
constexpr uint8_t Channel8(uint8_t channel6) {
    return static_cast<uint8_t>((channel6 << 2) | (channel6 >> 4));
}
// 0xFFRRGGBB for a palette entry.
constexpr uint32_t Argb(Rgb666 c) {
    return 0xFF000000u | (uint32_t{Channel8(c.red)} << 16) | (uint32_t{Channel8(c.green)} << 8) | Channel8(c.blue);
}

// 0xFFRRGGBB of each colour index of a palette (0 past its end).
using ArgbColours = std::array<uint32_t, 256>;
ArgbColours ArgbColoursOf(std::span<const Rgb666> palette);
