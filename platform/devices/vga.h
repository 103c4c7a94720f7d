// The VGA adapter in its 640 x 480 16-colour planar mode: four bit planes of
// 38,400 bytes, the Sequencer Map Mask and Graphics Controller Read Map
// Select registers, and a 16-entry palette of 6-bit channels.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "platform/devices/pixel_rect.h"

struct Rgb666 {
    uint8_t red = 0, green = 0, blue = 0;  // 0-63 each
    bool operator==(const Rgb666&) const = default;
};

class Vga {
public:
    static constexpr int Width = 640, Height = 480;
    static constexpr int RowBytes = Width / 8;
    static constexpr int PlaneBytes = RowBytes * Height;  // 480 rows of 80 bytes, MSB = leftmost pixel

    // Entering the mode clears the planes and sets the standard 16-colour palette.
    void EnterMode();
    void Clear();

    // Sequencer index 2: bit k enables writes to plane k.
    void SetMapMask(uint8_t mask) { m_mapMask = mask & 0x0F; }
    uint8_t MapMask() const { return m_mapMask; }
    // Graphics Controller index 4: the plane (0-3) that reads return.
    void SetReadMapSelect(uint8_t plane) { m_readMapSelect = plane & 3; }
    uint8_t ReadMapSelect() const { return m_readMapSelect; }

    // Display-memory access at offset 0..38399 through the two registers.
    uint8_t ReadByte(int offset) const;
    void WriteByte(int offset, uint8_t value);
    // WriteByte for count bytes from offset (clipped to the plane), at once.
    void WriteBytes(int offset, const uint8_t* bytes, int count);
    // Zeroes count bytes of one plane from offset (clipped to the plane),
    // whatever Map Mask says.
    void ClearBytes(int plane, int offset, int count);

    // Eight pixels of one byte in all planes: the set bits of pattern in
    // foreground, the clear ones in background (a glyph row).
    void WritePattern(int offset, uint8_t pattern, uint8_t foreground, uint8_t background);

    // Pieces of a row of one plane's bytes (sourceRow, 80 bytes) ORed into
    // plane's row y, 64 pixels at a time: each takes count pixels from pixel
    // sourceX on to pixel x on; pixels that would land off the row are dropped.
    struct RowPiece {
        int x = 0, sourceX = 0, count = 0;
    };
    void OrPlaneBits(int plane, int y, const uint8_t* sourceRow, std::span<const RowPiece> pieces);

    // Every pixel whose bit is set in mask (one plane's layout) takes attribute.
    void PaintMask(std::span<const uint8_t> mask, uint8_t attribute);

    // The pixels of a span of row y (clipped to the screen) take attribute, a
    // byte of each plane at a time.
    void FillSpan(int y, RowSpan span, uint8_t attribute);

    // Pixel access for the drawing services (all planes at once).
    uint8_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint8_t attribute);

    // Palette entry from the value 65536 x blue + 256 x green + red.
    void SetPaletteValue(int index, int32_t value);
    void SetPalette(int index, Rgb666 colour) {
        m_palette[index & 15] = colour;
        ++m_version;
    }
    const std::array<Rgb666, 16>& Palette() const { return m_palette; }
    static std::array<Rgb666, 16> StandardPalette();

    const std::array<std::array<uint8_t, PlaneBytes>, 4>& Planes() const { return m_planes; }
    uint64_t Version() const { return m_version; }

private:
    std::array<std::array<uint8_t, PlaneBytes>, 4> m_planes{};
    std::array<Rgb666, 16> m_palette = StandardPalette();
    uint8_t m_mapMask = 0x0F;
    uint8_t m_readMapSelect = 0;
    uint64_t m_version = 0;
};
