// The CGA adapter: interlaced 2-bit pixels in 16 KiB and the colours of the
// background register and palettes 0 and 1.
#include "platform/cga.h"

void Cga::EnterMode() {
    Clear();
    m_background = 0;
    m_paletteNumber = 1;
}

void Cga::Clear() {
    m_memory.fill(0);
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
