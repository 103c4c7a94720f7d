/*
 * Tests the two ways of turning text into numbers. ParseSingleField and ParseDoubleField need the
 * whole field to be a number and otherwise return nullopt, while NumericValue takes what the text
 * begins with and falls back to 0. The last test compares the strict parsers bit by bit with
 * std::from_chars.
 */
#include "platform/dos/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

// Outer blanks and a leading plus are allowed, and D works as an exponent letter, so 2D3 is 2000.
// Too small a number becomes 0, as with 1e-50, but too large a one is refused.
TEST(NumberText, WholeFieldsParseOrAreRefused) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // clang-format off
    const Case cases[] = {
        {"21", 21.0f},       {" 45 ", 45.0f},     {"-26", -26.0f},      {"+5", 5.0f},
        {"2.9", 2.9f},       {".5", 0.5f},        {"5.", 5.0f},         {"1e9", 1e9f},
        {"1.5E+02", 150.0f}, {"2D3", 2000.0f},    {"1e-50", 0.0f},      {"-0", -0.0f},
        {"", std::nullopt},  {"  ", std::nullopt}, {"--5", std::nullopt}, {"5 west", std::nullopt},
        {"1e999", std::nullopt}, {"-1e39", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"0x10", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt}, {"4 1", std::nullopt},
        {"1,5", std::nullopt}, {"\x01" "5", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ParseSingleField(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, DoublesKeepTheirPrecisionAndRange) {
    // Doubles of this size are about 4.7e-10 apart, so the last digit rounds away; the parser must
    // arrive at the same double as the literal.
    EXPECT_EQ(ParseDoubleField("2451545.0000000001"), 2451545.0000000001);
    EXPECT_EQ(ParseDoubleField("1e300"), 1e300);
    EXPECT_EQ(ParseDoubleField("1e999"), std::nullopt);
    EXPECT_EQ(ParseSingleField("1e300"), std::nullopt);
}

// Stops at the first character that cannot continue the number: "1e" gives 1 because the exponent
// has no digits, and "5,3" gives 5. An overflow such as 1e999 gives 0, not a largest value.
TEST(NumberText, NumericValueIsTheNumberATextBeginsWith) {
    struct Case {
        const char* text;
        float value;
    };
    // clang-format off
    const Case cases[] = {
        {"12abc", 12.0f}, {"x", 0.0f},       {"", 0.0f},         {"  5 west", 5.0f},
        {"23.5", 23.5f},  {"00", 0.0f},      {"0.0", 0.0f},      {"--5", 0.0f},
        {"-1", -1.0f},    {"2.9", 2.9f},     {"1e", 1.0f},       {"1e2x", 100.0f},
        {"1e999", 0.0f},  {"nan", 0.0f},     {"inf", 0.0f},      {"99999999999", 1e11f},
        {"Map", 0.0f},    {"5,3", 5.0f},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

// Plain decimals are read exactly as the general parser reads them, also at
// the edges of what a single or a double holds exactly (2^24, 2^53) and with
// many digits after the point.
TEST(NumberText, PlainDecimalsGiveTheCorrectlyRoundedValue) {
    // 16777217 is 2^24 + 1 and 9007199254740993 is 2^53 + 1, the first whole numbers that a single
    // and a double cannot hold.
    const char* const digitStrings[] = {"0", "7", "54011", "172188", "9999999", "16777215", "16777216", "16777217",
                                        "33554433", "123456789", "9007199254740993", "999999999999999"};
    for (const char* digits : digitStrings) {
        const std::string whole = digits;
        // Moves the point through every place, both ends included: "54011" runs from ".54011" to
        // "54011.".
        for (size_t point = 0; point <= whole.size(); ++point) {
            for (const char* sign : {"", "-", "+"}) {
                const std::string text = sign + whole.substr(0, point) + "." + whole.substr(point);
                // std::from_chars does not accept a leading plus, so the reference parse gets the
                // text without it.
                const std::string plain = sign[0] == '+' ? text.substr(1) : text;
                float single = 0;
                double real = 0;
                std::from_chars(plain.data(), plain.data() + plain.size(), single);
                std::from_chars(plain.data(), plain.data() + plain.size(), real);
                // Comparing bits tells -0 from 0, which == would treat as equal; "-.0" must keep
                // its sign.
                EXPECT_EQ(std::bit_cast<uint32_t>(*ParseSingleField(text)), std::bit_cast<uint32_t>(single)) << text;
                EXPECT_EQ(std::bit_cast<uint64_t>(*ParseDoubleField(text)), std::bit_cast<uint64_t>(real)) << text;
            }
        }
    }
}
