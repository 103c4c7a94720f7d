/*
 * Pins down Format, which fills the digit fields and & text fields of a layout from a list of
 * items. Most tests pass a table of rows to ExpectCases, which compares the complete output, so
 * blanks and sign positions count as much as digits. Mismatched items throw and are tested
 * separately.
 */
#include "platform/dos/format.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/devices/program_error.h"

namespace {

struct Case {
    const char* format;
    // The type of each literal matters: 87.25f is passed as a single and 87.25 as a double, and
    // the two can round differently.
    std::vector<FormatItem> items;
    const char* expected;
};

void ExpectCases(const std::vector<Case>& cases) {
    // EXPECT rather than ASSERT, so one wrong row does not stop the rows after it.
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.items), c.expected) << "format \"" << c.format << '"';
}

}  // namespace

TEST(Format, DigitFieldsRightAlignRoundAndBlankFill) {
    ExpectCases({
        {"##", {5.0}, " 5"},
        {"##", {0.0}, " 0"},
        {"##", {-5.0}, "-5"},  // the minus takes a position
        {"##.#", {3.14159}, " 3.1"},
        {"##.#", {2.25}, " 2.3"},  // ties round away from zero
        {"##.#", {-2.25}, "-2.3"},
        {"##", {2.5}, " 3"},
        {"##", {9.5}, "10"},  // the carry fills a new position
        {"##.#", {0.04}, " 0.0"},
        {".##", {0.5}, ".50"},     // no position for a leading zero
        {"#.##", {-0.5}, "-.50"},  // the zero gives way to the sign
        {"##.#", {-0.5}, "-0.5"},
        {"##.", {7.0}, " 7."},
        {"########.##", {2451545.0}, " 2451545.00"},
        {"###.####", {100.0168}, "100.0168"},
    });
}

TEST(Format, SinglesRoundOnTheirOwnDigits) {
    // 0.35f is 0.3499999940...; it reads, and prints, as 0.35.
    EXPECT_EQ(Format("#.#", {0.35f}), "0.4");
    // The double 0.35 also lies slightly below the tie, yet gives 0.4, because rounding works on
    // the shortest decimal digits that identify the value, not on its exact binary value.
    EXPECT_EQ(Format("#.#", {0.35}), "0.4");
    EXPECT_EQ(Format("#.#", {double(0.35f)}), "0.3");  // widened, its digits lie below the tie
    // The digits read 99.95, a tie, and the carry runs through both nines into the third position.
    EXPECT_EQ(Format("###.#", {99.95f}), "100.0");
}

TEST(Format, PlusSignStandsJustBeforeTheDigits) {
    // The plus adds one position and shows a sign on positive numbers too: "+##.##" is six wide,
    // so 2.4 gives " +2.40". The first row has one field and four items, so the results run
    // together.
    ExpectCases({
        {"+##.##", {-68.95, 2.4, 55.6, -0.9}, "-68.95 +2.40+55.60 -0.90"},
        {"+##", {41.0}, "+41"},
        {"+###", {81.0}, " +81"},
        {"+###", {-116.0}, "-116"},
        {"+##.#", {0.0}, " +0.0"},
    });
}

// A single comma before the point turns on grouping for the whole number. "#########," has ten
// positions, which 94,512,345 fills exactly.
TEST(Format, CommasGroupThousandsAndCountAsPositions) {
    ExpectCases({
        {"###,###,###", {93000000.0}, " 93,000,000"},
        {"###,###,###", {999.0}, "        999"},
        {"#########, &", {94512345.0, std::string("miles")}, "94,512,345 miles"},
        {"#######, &", {238857.0, std::string("miles")}, " 238,857 miles"},
        {"####,.##", {1234.5}, "1,234.50"},
        {"###,###,###", {-1234567.0}, " -1,234,567"},
    });
}

// Nothing is cut off: the number is printed in full after "%". With ".##", 0.999 rounds to 1.00,
// whose leading 1 has no position.
TEST(Format, NumbersTooWideArePrintedWholeWithPercent) {
    ExpectCases({
        {"##", {123.0}, "%123"},
        {"#", {-5.0}, "%-5"},
        {"##.##", {111.22}, "%111.22"},
        {".##", {0.999}, "%1.00"},  // rounding makes it too wide
        {"+#", {12.0}, "%+12"},
        {"###,###", {1234567.0}, "%1,234,567"},
        {"##", {1e20}, "%100000000000000000000"},
        {"##", {std::numeric_limits<double>::quiet_NaN()}, "%NaN"},
        {"##", {-std::numeric_limits<double>::infinity()}, "%-Inf"},
    });
}

TEST(Format, TextsLiteralsAndTheLayoutsOfTheScreens) {
    const std::string star = "*";
    ExpectCases({
        {"&", {std::string("abc")}, "abc"},
        {"          &", {std::string("text")}, "          text"},
        {"##&##&####", {7.0, std::string("/"), 4.0, std::string("/"), 2024.0}, " 7/ 4/2024"},
        {"##&##&#####", {12.0, std::string("/"), 15.0, std::string("/"), -1.0}, "12/15/   -1"},
        {"  &   +##&##", {std::string("LATITUDE:"), 41.0, std::string(","), 5.0}, "  LATITUDE:   +41, 5"},
        {"## & ## &", {12.0, std::string("hours"), 7.0, std::string("minutes")}, "12 hours  7 minutes"},
        {"  ###.#&      ", {87.25f, std::string("%")}, "   87.3%      "},
        {"& ## &", {std::string("Pg"), 3.0, std::string("of 25")}, "Pg  3 of 25"},
        {"DAY. +x, #", {4.0}, "DAY. +x, 4"},  // ".", "+" and "," outside a digit field are literal
    });
}

// The layout starts again while items remain, and output ends at the first field that has no item
// left, so "## x" without items gives nothing.
TEST(Format, ItemsFillFieldsInOrderAndTheFormatIsReused) {
    ExpectCases({
        {"## ", {1.0, 2.0, 3.0}, " 1  2  3 "},
        {"[##]", {1.0, 22.0}, "[ 1][22]"},
        {"a ## b ## c", {1.0}, "a  1 b "},  // the text stops at the first field without an item
        {"no fields", {}, "no fields"},
        {"## x", {}, ""},
    });
}

// The last case has an item but no field that could ever take it, so reusing the layout would
// never end.
TEST(Format, MismatchedItemsAreCallerFaults) {
    EXPECT_THROW(Format("##", {std::string("x")}), ProgramError);
    EXPECT_THROW(Format("&", {5.0}), ProgramError);
    EXPECT_THROW(Format("no fields", {5.0}), ProgramError);
}
