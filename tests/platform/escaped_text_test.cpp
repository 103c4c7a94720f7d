#include "platform/escaped_text.h"

#include <gtest/gtest.h>

TEST(EscapedControls, ShowsControlsInvisibleMarksAndBrokenUtf8AsHexAndKeepsPrintableText) {
    struct Case {
        const char* text;
        const char* kept;
        const char* escaped;
    };
    // clang-format off
    const Case cases[] = {
        {"plain, 41\xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80", "plain, 41\xC2\xB0 \xE2\x82\xAC \xF0\x9F\x98\x80", nullptr},
        {"\x1B[2J\x1B]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07", nullptr},
        {"a\tb\rc\x7F" "d", "a\\x09b\\x0dc\\x7fd", nullptr},
        {"one\ntwo", "one\ntwo", "one\\x0atwo"},
        {"\xC2\x9B" "1m \xC2\xA0", "\\xc2\\x9b1m \xC2\xA0", nullptr},        // C1 CSI escaped, no-break space kept
        {"\xFF \x80 \xE2\x82", "\\xff \\x80 \\xe2\\x82", nullptr},             // stray and cut-short bytes
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80", nullptr},  // overlong, surrogate, past U+10FFFF
        // Marks that show nothing or turn the text around: a byte-order mark,
        // a zero-width space, a right-to-left override, a line separator, a word joiner.
        {"\xEF\xBB\xBF" "5", "\\xef\\xbb\\xbf5", nullptr},
        {"a\xE2\x80\x8B" "b\xE2\x80\xAE" "c\xE2\x80\xA8" "d\xE2\x81\xA0" "e", "a\\xe2\\x80\\x8bb\\xe2\\x80\\xaec\\xe2\\x80\\xa8d\\xe2\\x81\\xa0e", nullptr},
        {"\xE2\x80\x90 \xE2\x80\xAF \xEF\xBB\xBE", "\xE2\x80\x90 \xE2\x80\xAF \xEF\xBB\xBE", nullptr},  // their neighbours are kept
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(EscapedControls(c.text, LineBreaks::Keep), c.kept) << c.text;
        EXPECT_EQ(EscapedControls(c.text, LineBreaks::Escape), c.escaped ? c.escaped : c.kept) << c.text;
    }
    EXPECT_EQ(EscapedControls(std::string_view("a\0b", 3), LineBreaks::Keep), "a\\x00b");
}
