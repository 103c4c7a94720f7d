// The glyph rows of the embedded fonts, generated at build time by
// tools/fontgen.cpp: 256 glyphs in code-page-437 order, one byte a row.
#pragma once
#include <cstdint>
#include <span>

std::span<const uint8_t, 256 * 16> FontRows8x16();
std::span<const uint8_t, 256 * 8> FontRows8x8();
