// The pointer's image from the mouse driver's shape and position.
#include "platform/devices/pointer_image.h"

#include <algorithm>

#include "platform/devices/mouse.h"

namespace {

// The standard arrow: 16 screen-mask words, then 16 cursor-mask words.
// clang-format off
constexpr uint16_t StandardArrow[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x01FF, 0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000,
};
// clang-format on

}  // namespace

PointerImage PointerImageOf(const Mouse& mouse) {
    const uint16_t* masks = mouse.PointerMasks();
    bool shapeGiven = false;
    for (int i = 0; i < 32; ++i) shapeGiven = shapeGiven || masks[i] != 0;
    if (!shapeGiven) masks = StandardArrow;
    const MouseState state = mouse.Position();
    PointerImage pointer;
    pointer.left = state.x - mouse.HotX();
    pointer.top = state.y - mouse.HotY();
    std::copy(masks, masks + 16, pointer.screenMask.begin());
    std::copy(masks + 16, masks + 32, pointer.cursorMask.begin());
    return pointer;
}
