// The CGA adapter: interlaced 2-bit pixels in 16 KiB and the colours of the
// background register and palettes 0 and 1.
#include "platform/cga.h"

#include <cassert>

void Cga::EnterMode() {
    Clear();
    m_background = 0;
    m_paletteNumber = 1;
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

// The palettes in their high-intensity form, as the mode set leaves them:
// palette 1 light cyan, light magenta, white; palette 0 light green, light
// red, yellow. The background is one of the sixteen standard colours.
std::array<Rgb666, 4> Cga::Palette() const {
    const auto standard = Vga::StandardPalette();
    if (m_paletteNumber == 1) return {standard[m_background], standard[11], standard[13], standard[15]};
    return {standard[m_background], standard[10], standard[12], standard[14]};
}
