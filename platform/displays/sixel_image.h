// Sixel images of colour-index pictures, as libsixel encodes them: the
// palette exactly (each channel in whole percent), no dithering, and only
// the colours an image uses defined in it.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// The fewest rows an image may have: one sixel band (libsixel starts a
// shorter image a band low).
inline constexpr int SixelBandRows = 6;

// Appends to out the sixel image of width x height indices (height at least
// SixelBandRows), row-major, each standing for palette[index %
// palette.size()] (0xRRGGBB). Throws ProgramError when libsixel fails.
void AppendSixelImage(std::span<const uint8_t> indices, int width, int height, std::span<const uint32_t> palette, std::string& out);
