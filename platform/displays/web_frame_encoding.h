// The messages the page is sent, binary WebSocket messages. The first byte
// is the kind; a picture update's second byte says whether the rest is
// deflated (zlib format, which the browser's DecompressionStream("deflate")
// reads), as it is where that makes it smaller. The rest, low byte first:
//   width, height (16 bits each)
//   parts: bit 0 the palette follows, bit 1 the pointer follows
//   palette: the number of colours (16 bits), then red, green, blue bytes each
//   pointer: 0 none shown, or 1 then left, top (signed 16 bits) and the
//            screen and cursor masks (16 words each, bit 15 the leftmost pixel)
//   the number of spans (16 bits), then each span's row, first column and
//   number of pixels (16 bits each), then the pixels of every span in turn
#pragma once
#include <cstdint>
#include <vector>

#include "platform/displays/web_screen.h"

namespace PageMessageKind {
constexpr uint8_t Picture = 1, Ended = 2, Beep = 3;
}
namespace PictureParts {
constexpr uint8_t Palette = 1, Pointer = 2;
}

// Deflated from this many bytes of body on, when that makes the message smaller.
constexpr size_t DeflatedFromBytes = 128;

std::vector<uint8_t> EncodePictureUpdate(const PictureUpdate& update);
// The program has ended: the page says so and stops reconnecting.
std::vector<uint8_t> EndedMessage();
// The PC's beep: the page sounds a short tone.
std::vector<uint8_t> BeepMessage();
