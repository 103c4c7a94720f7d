#include "platform/devices/cp437_text.h"

#include <gtest/gtest.h>

TEST(Cp437Text, Utf8TextBecomesCodePage437AndBack) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    // clang-format off
    const Case cases[] = {
        {"Q to QUIT", "Q to QUIT"},
        {"41\xC2\xB0 30'", "41\xF8 30'"},              // degree sign
        {"\xE2\x96\x88\xE2\x95\x90", "\xDB\xCD"},      // full block, double horizontal line
        {"\xE2\x98\xBA", "\x01"},                      // smiling face
        {"a\tb\r", "a\tb\r"},                          // ASCII control characters stay
        {"\xE2\x82\xAC!", "!"},                        // the euro sign has no code: left out
        {"x\xE2\x96", "x"},                            // a character cut off at the end
        {"\x80y", "y"},                                // a stray continuation byte
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Cp437FromUtf8(c.utf8), c.cp437) << c.utf8;
    EXPECT_EQ(Utf8FromCp437(std::string("\0A\xF8\xDB\x01", 5)), " A\xC2\xB0\xE2\x96\x88\xE2\x98\xBA");
    // Every code that is not a control character survives the round trip.
    for (int code = 1; code < 256; ++code) {
        std::string one(1, static_cast<char>(code));
        if (code < 32 || code == 127) continue;
        EXPECT_EQ(Cp437FromUtf8(Utf8FromCp437(one)), one) << code;
    }
}
