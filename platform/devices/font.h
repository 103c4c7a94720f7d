// The code-page-437 bitmap fonts of the text screen and of text in the
// graphics modes, embedded at build time from a font that Debian ships.
// Each row is one byte, the most significant bit the leftmost pixel.
#pragma once
#include <cstdint>
#include <span>

std::span<const uint8_t, 16> Glyph8x16(uint8_t character);
std::span<const uint8_t, 8> Glyph8x8(uint8_t character);
