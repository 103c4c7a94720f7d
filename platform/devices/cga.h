// The CGA adapter in its 320 x 200 4-colour mode: 16 KiB of display memory in
// the interlaced layout (row r at (r mod 2) x 8192 + (r div 2) x 80, four
// pixels a byte, the leftmost in the top two bits), background colour and
// palette 1 (1 cyan, 2 magenta, 3 white).
#pragma once
#include <array>
#include <cstdint>

#include "platform/devices/pixel_rect.h"
#include "platform/devices/vga.h"

constexpr int CgaRowOffset(int row) { return (row % 2) * 8192 + (row / 2) * 80; }

class Cga {
public:
    static constexpr int Width = 320, Height = 200;
    static constexpr int MemoryBytes = 16384;

    void EnterMode();  // clears memory, background 0, palette 1
    void Clear();

    uint8_t ReadByte(int offset) const { return m_memory[offset & (MemoryBytes - 1)]; }
    void WriteByte(int offset, uint8_t value) {
        m_memory[offset & (MemoryBytes - 1)] = value;
        ++m_version;
    }
    // The 80 bytes of row y (0-199), to be written at once; counts as a change.
    uint8_t* RowForWriting(int y) {
        ++m_version;
        return m_memory.data() + CgaRowOffset(y);
    }

    // Inline: the map's whole-screen copies and fills go through them pixel by pixel.
    uint8_t Pixel(int x, int y) const {  // 0-3
        if (!OnScreen(x, y)) return 0;
        return (m_memory[CgaRowOffset(y) + x / 4] >> PixelShift(x)) & 3;
    }
    void SetPixel(int x, int y, uint8_t colour) {
        if (!OnScreen(x, y)) return;
        uint8_t& byte = m_memory[CgaRowOffset(y) + x / 4];
        const int shift = PixelShift(x);
        byte = static_cast<uint8_t>((byte & ~(3 << shift)) | ((colour & 3) << shift));
        ++m_version;
    }

    // The pixels of a span of row y (on the screen, not empty) take colour (0-3).
    void FillPixels(int y, RowSpan span, uint8_t colour);

    // Eight pixels from x (a multiple of 4) on row y: the set bits of pattern
    // in foreground, the clear ones in background, both taken modulo 4.
    void WritePattern(int x, int y, uint8_t pattern, uint8_t foreground, uint8_t background);

    void SetBackground(uint8_t colour) {
        m_background = colour & 15;
        ++m_version;
    }
    // The four colours as shown (background, then palette 1's three).
    std::array<Rgb666, 4> Palette() const;

    const std::array<uint8_t, MemoryBytes>& Memory() const { return m_memory; }
    uint64_t Version() const { return m_version; }

private:
    static bool OnScreen(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
    // Bit position of pixel x within its byte: the leftmost pixel in the top two bits.
    static int PixelShift(int x) { return 6 - 2 * (x % 4); }

    std::array<uint8_t, MemoryBytes> m_memory{};
    uint8_t m_background = 0;
    uint64_t m_version = 0;
};
