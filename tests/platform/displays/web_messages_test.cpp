/*
 * Checks how the bytes a browser sends become input for the program: first a message is decoded
 * into a key or a pointer, then a pointer's fractions are turned into pixels of the frame. Both
 * tests run through tables and share no state.
 */
#include "platform/displays/web_messages.h"

#include <gtest/gtest.h>

#include <vector>

// The first byte gives the kind: 1 a character in UTF-8, 2 a scan code, 3 a pointer with two
// words, low byte first, and its buttons. A message that is too short, too long or out of range
// yields nothing at all, never a part of itself.
TEST(BrowserMessages, DecodesExactlyTheShapesOfKeysAndPointer) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::optional<BrowserMessage> expected;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 'a'}, Key::Char('a'), "a letter"},
        {{1, 27}, Key::Char(Ascii::Escape), "Escape"},
        {{1, 13}, Key::Char(Ascii::Enter), "Enter"},
        {{1, 0xC3, 0xA9}, Key::Char(0x82), "e acute, code page 437's 130"},
        {{1, 0xE2, 0x96, 0x91}, Key::Char(0xB0), "a shade block"},
        {{2, 72}, Key::Scan(Scan::Up), "Up"},
        {{2, 59}, Key::Scan(59), "F1"},
        {{2, 134}, Key::Scan(134), "F12"},
        {{3, 0x00, 0x80, 0xFF, 0xFF, 3}, BrowserPointer{0x8000, 0xFFFF, 3}, "pointer, both buttons"},
        {{}, std::nullopt, "nothing"},
        {{0, 'a'}, std::nullopt, "no such kind"},
        {{1}, std::nullopt, "a key without its character"},
        {{1, 'a', 'b'}, std::nullopt, "two characters"},
        {{1, 3}, std::nullopt, "a control character other than the four"},
        {{1, 127}, std::nullopt, "Delete as a character"},
        {{1, 0xC3}, std::nullopt, "a broken UTF-8 sequence"},
        {{1, 0xC0, 0x80}, std::nullopt, "an overlong NUL"},
        {{1, 0xE4, 0xB8, 0x80}, std::nullopt, "a character code page 437 lacks"},
        {{2, 30}, std::nullopt, "a scan code of a letter key"},
        {{2, 72, 0}, std::nullopt, "a scan code with a byte more"},
        {{3, 0, 0, 0, 0, 4}, std::nullopt, "a button beyond the two"},
        {{3, 0, 0, 0, 0}, std::nullopt, "a pointer without its buttons"},
        {{3, 0, 0, 0, 0, 0, 0}, std::nullopt, "longer than any message"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DecodeBrowserMessage(c.bytes), c.expected) << c.what;
}

TEST(BrowserMessages, PointerFractionsFallOnFramePixels) {
    struct Case {
        uint16_t fraction;
        int size, pixel;
    };
    // The pixels are fraction * size / 65536 rounded down, so the largest fraction stays inside
    // the frame: 65535 * 640 / 65536 is 639.99, pixel 639, where dividing by 65535 would give 640.
    const Case cases[] = {{0, 640, 0}, {65535, 640, 639}, {32768, 640, 320}, {32767, 640, 319}, {65535, 200, 199}};
    for (const Case& c : cases) EXPECT_EQ(PointerPixel(c.fraction, c.size), c.pixel) << c.fraction << " of " << c.size;
}
