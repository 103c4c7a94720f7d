// The mouse pointer as the displays that show pixels lay it over what they
// show, never into display memory.
#pragma once
#include <array>
#include <cstdint>

class Mouse;

// The pointer of a visible mouse as it is laid over the frame: 16 x 16
// pixels from (left, top), the position minus the hot spot; a pixel turns
// black where its screen-mask bit is clear, then is inverted where its
// cursor-mask bit is set. A driver never given a shape shows the standard arrow.
struct PointerImage {
    int left = 0, top = 0;
    std::array<uint16_t, 16> screenMask{}, cursorMask{};  // a word a row, bit 15 the leftmost pixel
    bool operator==(const PointerImage&) const = default;
};
PointerImage PointerImageOf(const Mouse& mouse);
