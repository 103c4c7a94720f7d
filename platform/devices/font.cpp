// Glyph look-up in the fonts embedded at build time (see tools/fontgen.cpp).
#include "platform/devices/font.h"

#include "platform/devices/font_data.h"

std::span<const uint8_t, 16> Glyph8x16(uint8_t character) {
    return std::span<const uint8_t, 16>(FontRows8x16().data() + character * 16, 16);
}

std::span<const uint8_t, 8> Glyph8x8(uint8_t character) {
    return std::span<const uint8_t, 8>(FontRows8x8().data() + character * 8, 8);
}
