// The CGA adapter: interlaced 2-bit pixels in 16 KiB and the colours of the
// background register and palettes 0 and 1.
#include "platform/cga.h"

namespace {

bool OnScreen(int x, int y) { return x >= 0 && x < Cga::Width && y >= 0 && y < Cga::Height; }

// Bit position of pixel x within its byte: the leftmost pixel in the top two bits.
int PixelShift(int x) { return 6 - 2 * (x % 4); }

}  // namespace

void Cga::EnterMode() {
    Clear();
    m_background = 0;
    m_paletteNumber = 1;
}

void Cga::Clear() {
    m_memory.fill(0);
    ++m_version;
}

uint8_t Cga::Pixel(int x, int y) const {
    if (!OnScreen(x, y)) return 0;
    return (m_memory[CgaRowOffset(y) + x / 4] >> PixelShift(x)) & 3;
}

void Cga::SetPixel(int x, int y, uint8_t colour) {
    if (!OnScreen(x, y)) return;
    uint8_t& byte = m_memory[CgaRowOffset(y) + x / 4];
    const int shift = PixelShift(x);
    byte = static_cast<uint8_t>((byte & ~(3 << shift)) | ((colour & 3) << shift));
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
