// What a browser may send the web display: one key, or where the pointer is
// and which buttons are held. Every message is a few bytes of a fixed shape;
// anything else is refused whole, and the connection that sent it is closed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "platform/devices/key.h"

// The pointer over the picture, as a fraction of its width and height
// (0 the left or top edge, 65535 the right or bottom one), so that a message
// means the same whatever size the page shows the picture at.
struct BrowserPointer {
    uint16_t x = 0, y = 0;
    int buttons = 0;  // bit 0 left, bit 1 right
    bool operator==(const BrowserPointer&) const = default;
};

using BrowserMessage = std::variant<Key, BrowserPointer>;

// The longest message a browser may send; the server refuses longer ones unread.
constexpr size_t BrowserMessageMaxBytes = 6;

// The kinds, the first byte of every message:
//   1 then the UTF-8 of one character (code page 437 has it), or one of the
//     control characters Backspace, Tab, Enter, Escape
//   2 then the scan code of an extended key (arrows, paging keys, Insert,
//     Delete, F1-F12)
//   3 then x and y (16 bits each, low byte first) and the buttons (0-3)
namespace BrowserMessageKind {
constexpr uint8_t Character = 1, ExtendedKey = 2, Pointer = 3;
}

// The message of bytes; nothing when its shape is not exactly one of the above.
std::optional<BrowserMessage> DecodeBrowserMessage(std::span<const uint8_t> bytes);
// The frame pixel the pointer stands over in a width x height frame.
int PointerPixel(uint16_t fraction, int size);
