// The CGA adapter in its 320 x 200 4-colour mode: 16 KiB of display memory in
// the interlaced layout (row r at (r mod 2) x 8192 + (r div 2) x 80, four
// pixels a byte, the leftmost in the top two bits), background colour and
// palette 1 (1 cyan, 2 magenta, 3 white).
#pragma once
#include <array>
#include <cstdint>

#include "platform/vga.h"

constexpr int CgaRowOffset(int row) { return (row % 2) * 8192 + (row / 2) * 80; }

class Cga {
public:
    static constexpr int Width = 320, Height = 200;
    static constexpr int MemoryBytes = 16384;

    void EnterMode();  // clears memory, background 0, palette 1
    void Clear();

    uint8_t ReadByte(int offset) const { return m_memory[offset & (MemoryBytes - 1)]; }
    void WriteByte(int offset, uint8_t value) { m_memory[offset & (MemoryBytes - 1)] = value; ++m_version; }

    uint8_t Pixel(int x, int y) const;  // 0-3
    void SetPixel(int x, int y, uint8_t colour);

    void SetBackground(uint8_t colour) { m_background = colour & 15; ++m_version; }
    void SetPaletteNumber(uint8_t palette) { m_paletteNumber = palette & 1; ++m_version; }
    // The four colours as shown (background, then the palette's three).
    std::array<Rgb666, 4> Palette() const;

    const std::array<uint8_t, MemoryBytes>& Memory() const { return m_memory; }
    uint64_t Version() const { return m_version; }

private:
    std::array<uint8_t, MemoryBytes> m_memory{};
    uint8_t m_background = 0;
    uint8_t m_paletteNumber = 1;
    uint64_t m_version = 0;
};
