// The browser's messages, checked byte for byte.
#include "platform/displays/web_messages.h"

#include <algorithm>
#include <string_view>

#include "platform/devices/cp437_text.h"

namespace {

// Insert, Delete and the function keys besides the cursor and paging keys.
constexpr uint8_t F1 = 59, F10 = 68, Insert = 82, Delete = 83, F11 = 133, F12 = 134;

bool IsExtendedKey(uint8_t scan) {
    switch (scan) {
    case Scan::Home:
    case Scan::Up:
    case Scan::PgUp:
    case Scan::Left:
    case Scan::Right:
    case Scan::End:
    case Scan::Down:
    case Scan::PgDn:
    case Insert:
    case Delete:
    case F11:
    case F12: return true;
    // F1 to F10 have consecutive codes, 59 to 68; F11 and F12 stand apart at 133 and 134 and are
    // cases above.
    default: return scan >= F1 && scan <= F10;
    }
}

bool IsControlKey(uint8_t code) {
    return code == Ascii::Backspace || code == Ascii::Tab || code == Ascii::Enter || code == Ascii::Escape;
}

// The length of the UTF-8 sequence that starts with lead, 0 when it starts none.
size_t Utf8Length(uint8_t lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could begin only overlong forms, and bytes from F5 up would pass the end of
    // Unicode, so they start no sequence, nor do the continuation bytes 80 to BF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::optional<Key> CharacterKey(std::span<const uint8_t> utf8) {
    // The first byte's length must account for the whole body, so two characters in one message
    // are refused.
    if (utf8.empty() || Utf8Length(utf8[0]) != utf8.size()) return std::nullopt;
    if (utf8.size() == 1 && IsControlKey(utf8[0])) return Key::Char(utf8[0]);
    const std::string_view text(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    // A broken sequence is left out of the conversion, a whole one gives one code.
    const std::string codes = Cp437FromUtf8(text);
    if (codes.size() != 1) return std::nullopt;
    const auto code = static_cast<uint8_t>(codes[0]);
    // A printable character that converted to a code below space would make the same Key as a
    // control key; those are taken only by the test above.
    if (code < Ascii::Space || code == 127) return std::nullopt;
    return Key::Char(code);
}

}  // namespace

std::optional<BrowserMessage> DecodeBrowserMessage(std::span<const uint8_t> bytes) {
    // The check for empty must come before subspan(1) and bytes[0], which need at least one byte.
    if (bytes.empty() || bytes.size() > BrowserMessageMaxBytes) return std::nullopt;
    const std::span<const uint8_t> body = bytes.subspan(1);
    switch (bytes[0]) {
    case BrowserMessageKind::Character:
        if (const std::optional<Key> key = CharacterKey(body)) return *key;
        return std::nullopt;
    case BrowserMessageKind::ExtendedKey:
        if (body.size() == 1 && IsExtendedKey(body[0])) return Key::Scan(body[0]);
        return std::nullopt;
    case BrowserMessageKind::Pointer:
        // Two 16-bit fractions and a button byte; a value above 3 would hold bits other than left
        // and right.
        if (body.size() != 5 || body[4] > 3) return std::nullopt;
        // Low byte first: 0x00, 0x80 gives 32768, half way across.
        return BrowserPointer{static_cast<uint16_t>(body[0] | body[1] << 8), static_cast<uint16_t>(body[2] | body[3] << 8),
                              body[4]};
    default: return std::nullopt;
    }
}

int PointerPixel(uint16_t fraction, int size) {
    // In a frame 640 wide, 32768 gives pixel 320 and 65535 gives 639. The product is taken in long
    // long so that it cannot overflow, and the inner max keeps the upper bound from falling below
    // 0 when size is 0.
    return std::clamp(static_cast<int>(static_cast<long long>(fraction) * size / 65536), 0, std::max(size - 1, 0));
}
