// A key as the PC keyboard delivers it: a character, or NUL plus a scan code.
#pragma once
#include <cstdint>

struct Key {
    uint8_t code = 0;       // the character, or the scan code when extended
    bool extended = false;  // true: NUL + scan code

    static constexpr Key Char(uint8_t c) { return Key{c, false}; }
    static constexpr Key Scan(uint8_t s) { return Key{s, true}; }
    bool IsChar(char c) const { return !extended && code == static_cast<uint8_t>(c); }
    // Letters in either case.
    bool IsLetter(char upper) const {
        return !extended && (code == static_cast<uint8_t>(upper) || code == static_cast<uint8_t>(upper + 32));
    }
    bool IsScan(uint8_t s) const { return extended && code == s; }
    bool operator==(const Key&) const = default;
};

namespace Scan {
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81;
}
namespace Ascii {
constexpr uint8_t Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32;
}
