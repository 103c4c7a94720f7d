// The decoder of the web display's browser messages on any bytes: it must
// never read past them, accept only messages within the size limit, give
// keys the PC has and buttons 0-3, and a pointer message must be exactly
// what was sent.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "platform/displays/web_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<BrowserMessage> message = DecodeBrowserMessage(bytes);
    if (!message) return 0;
    if (size < 2 || size > BrowserMessageMaxBytes) std::abort();
    if (const Key* key = std::get_if<Key>(&*message)) {
        if (key->extended != (data[0] == BrowserMessageKind::ExtendedKey)) std::abort();
        if (!key->extended && key->code < Ascii::Space && key->code != Ascii::Backspace && key->code != Ascii::Tab &&
            key->code != Ascii::Enter && key->code != Ascii::Escape)
            std::abort();
        return 0;
    }
    const BrowserPointer& pointer = std::get<BrowserPointer>(*message);
    if (data[0] != BrowserMessageKind::Pointer || size != 6 || pointer.buttons < 0 || pointer.buttons > 3) std::abort();
    if (pointer.x != (data[1] | data[2] << 8) || pointer.y != (data[3] | data[4] << 8)) std::abort();
    for (const int frameSize : {1, 200, 640}) {
        const int pixel = PointerPixel(pointer.x, frameSize);
        if (pixel < 0 || pixel >= frameSize) std::abort();
    }
    return 0;
}
