// The CGA adapter: interlaced 2-bit pixels in 16 KiB and the colours of the
// background register and palette 1.
#include "platform/devices/cga.h"

#include <cassert>
#include <cstring>

void Cga::EnterMode() {
    Clear();
    m_background = 0;
}

void Cga::Clear() {
    m_memory.fill(0);
    ++m_version;
}

void Cga::WritePattern(int x, int y, uint8_t pattern, uint8_t foreground, uint8_t background) {
    assert(x % 4 == 0);
    if (!OnScreen(x, y) || !OnScreen(x + 7, y)) return;
    uint8_t* bytes = &m_memory[CgaRowOffset(y) + x / 4];
    for (int half = 0; half < 2; ++half) {
        uint8_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const bool on = pattern & (0x80 >> (4 * half + i));
            value = static_cast<uint8_t>(value | ((on ? foreground : background) & 3) << (6 - 2 * i));
        }
        bytes[half] = value;
    }
    ++m_version;
}

void Cga::FillPixels(int y, RowSpan span, uint8_t colour) {
    const int left = span.x, right = span.Right() - 1;
    assert(OnScreen(left, y) && OnScreen(right, y) && left <= right);
    uint8_t* row = m_memory.data() + CgaRowOffset(y);
    const auto four = static_cast<uint8_t>((colour & 3) * 0x55);
    // The bits of the pixels of a byte from pixel `from` (0-3) on, and up to pixel `to`.
    auto from = [](int pixel) { return static_cast<uint8_t>(0xFF >> (2 * pixel)); };
    auto to = [](int pixel) { return static_cast<uint8_t>(0xFF << (6 - 2 * pixel)); };
    const int firstByte = left / 4, lastByte = right / 4;
    auto paint = [&](int byte, uint8_t mask) { row[byte] = static_cast<uint8_t>((row[byte] & ~mask) | (four & mask)); };
    if (firstByte == lastByte) {
        paint(firstByte, from(left % 4) & to(right % 4));
    } else {
        paint(firstByte, from(left % 4));
        std::memset(row + firstByte + 1, four, static_cast<size_t>(lastByte - firstByte - 1));
        paint(lastByte, to(right % 4));
    }
    ++m_version;
}

// Palette 1 in its high-intensity form, as the mode set leaves it: light
// cyan, light magenta, white. The background is one of the sixteen standard colours.
std::array<Rgb666, 4> Cga::Palette() const {
    const auto standard = Vga::StandardPalette();
    return {standard[m_background], standard[11], standard[13], standard[15]};
}
