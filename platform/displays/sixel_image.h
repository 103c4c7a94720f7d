// Sixel images of colour-index pictures, as libsixel encodes them: the
// palette exactly (each channel in whole percent), no dithering.
#pragma once
#include <cstdint>
#include <span>
#include <string>

struct sixel_dither;

class SixelEncoder {
public:
    SixelEncoder() = default;
    ~SixelEncoder();
    SixelEncoder(const SixelEncoder&) = delete;
    SixelEncoder& operator=(const SixelEncoder&) = delete;
    // The colours of indices 0 to colours.size() - 1 (at most 256), 0xRRGGBB.
    void SetPalette(std::span<const uint32_t> colours);
    // Appends to out the sixel image of width x height indices, row-major,
    // each below the palette's size. Throws ProgramError when libsixel fails.
    void Encode(std::span<uint8_t> indices, int width, int height, std::string& out);

private:
    static int Append(char* data, int size, void* out);

    sixel_dither* m_dither = nullptr;
};
