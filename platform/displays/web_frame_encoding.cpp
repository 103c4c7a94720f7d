// Picture updates as the page reads them, deflated where that pays.
#include "platform/displays/web_frame_encoding.h"

#include <zlib.h>

namespace {

// Turns a PictureUpdate into the bytes the page's applyUpdate reads, and makes the one-byte ended
// and beep messages. Body lays the fields end to end through Put16, and EncodePictureUpdate puts
// the kind and the deflate flag in front and picks the shorter form. An absent palette or pointer
// leaves no gap, so the order of writing here and of reading in the page must change together.
void Put16(std::vector<uint8_t>& out, int value) {
    const auto word = static_cast<uint16_t>(value);
    out.push_back(static_cast<uint8_t>(word & 0xFF));
    out.push_back(static_cast<uint8_t>(word >> 8));
}

std::vector<uint8_t> Body(const PictureUpdate& update) {
    std::vector<uint8_t> body;
    // Only an estimate, 6 bytes being one span's three fields; a palette or pointer masks may
    // still make the vector grow.
    body.reserve(16 + update.spans.size() * 6 + update.pixels.size());
    Put16(body, update.width);
    Put16(body, update.height);
    body.push_back(static_cast<uint8_t>((update.paletteRgb ? PictureParts::Palette : 0) |
                                        (update.pointerChanged ? PictureParts::Pointer : 0)));
    if (update.paletteRgb) {
        Put16(body, static_cast<int>(update.paletteRgb->size() / 3));
        body.insert(body.end(), update.paletteRgb->begin(), update.paletteRgb->end());
    }
    if (update.pointerChanged) {
        body.push_back(update.pointer ? 1 : 0);
        if (update.pointer) {
            // Left and top may be negative at the picture's edge: -3 goes out as FD FF, which the
            // page reads back as signed.
            Put16(body, update.pointer->left);
            Put16(body, update.pointer->top);
            for (const uint16_t word : update.pointer->screenMask) Put16(body, word);
            for (const uint16_t word : update.pointer->cursorMask) Put16(body, word);
        }
    }
    Put16(body, static_cast<int>(update.spans.size()));
    for (const PictureUpdate::Span& span : update.spans) {
        Put16(body, span.row);
        Put16(body, span.columns.x);
        Put16(body, span.columns.width);
    }
    body.insert(body.end(), update.pixels.begin(), update.pixels.end());
    return body;
}

}  // namespace

std::vector<uint8_t> EncodePictureUpdate(const PictureUpdate& update) {
    const std::vector<uint8_t> body = Body(update);
    std::vector<uint8_t> message{PageMessageKind::Picture, 0};
    if (body.size() >= DeflatedFromBytes) {
        // compressBound gives the worst case, so the buffer is large enough; compress2 then sets
        // deflatedSize to the bytes really written, and only those are copied.
        uLongf deflatedSize = compressBound(static_cast<uLong>(body.size()));
        std::vector<uint8_t> deflated(deflatedSize);
        if (compress2(deflated.data(), &deflatedSize, body.data(), static_cast<uLong>(body.size()), Z_DEFAULT_COMPRESSION) ==
                Z_OK &&
            deflatedSize < body.size()) {
            message[1] = 1;
            message.insert(message.end(), deflated.begin(), deflated.begin() + static_cast<std::ptrdiff_t>(deflatedSize));
            return message;
        }
    }
    // A short body, a failed deflate and one that saves nothing all end here, with the flag still
    // 0.
    message.insert(message.end(), body.begin(), body.end());
    return message;
}

std::vector<uint8_t> EndedMessage() { return {PageMessageKind::Ended}; }

std::vector<uint8_t> BeepMessage() { return {PageMessageKind::Beep}; }
