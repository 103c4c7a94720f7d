// The typed angle: the sign rule of its decimal value, and the way back from
// a decimal value to the degrees and minutes the forms would take.
#include "core/typed_angle.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(TypedAngle, WayBackFromADecimalTruncatesDegreesRoundsMinutesAndKeepsTheDecimal) {
    struct Case {
        float decimal;
        float degrees, minutes;
        bool negativeZero;
    };
    // clang-format off
    const Case cases[] = {
        {-33.5f, -33, 30, false},   {151.25f, 151, 15, false}, {51.48f, 51, 29, false},
        {-0.3f, 0, 18, true},       // just south or east of zero: a "-0" with minutes
        {-0.0f, 0, 0, true},        {0.0f, 0, 0, false},
        {41.9999f, 42, 0, false},   // 59.99 minutes round into the next degree
        {-0.9999f, -1, 0, false},   {180.98f, 180, 59, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TypedAngle angle = TypedAngleFromDecimal(c.decimal);
        EXPECT_EQ(angle.degrees, c.degrees) << c.decimal;
        EXPECT_EQ(angle.minutes, c.minutes) << c.decimal;
        EXPECT_EQ(angle.negativeZero, c.negativeZero) << c.decimal;
        EXPECT_EQ(std::signbit(angle.decimal), std::signbit(c.decimal)) << c.decimal;
        EXPECT_EQ(angle.decimal, c.decimal);
    }
}

TEST(TypedAngle, ATypedMinusZeroGivesANegativeDecimalAndIsToldAgainFromTheFile) {
    const TypedAngle south = TypedAngleOf(-0.0f, 30, true);
    EXPECT_FLOAT_EQ(south.decimal, -0.5f);
    EXPECT_TRUE(IsNegativeZero(south.degrees, south.decimal));
    // A file may hold the degrees as a plain 0: the decimal value still tells.
    EXPECT_TRUE(IsNegativeZero(0, -0.5f));
    EXPECT_FALSE(IsNegativeZero(0, 0.5f));
    EXPECT_FALSE(IsNegativeZero(-1, -1.5f));
    EXPECT_FLOAT_EQ(TypedAngleOf(0, 30).decimal, 0.5f);
    EXPECT_FLOAT_EQ(TypedAngleOf(-26, 8).decimal, -26.133333f);
}
