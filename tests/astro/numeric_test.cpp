/*
 * Pins down rounding and angle wrapping where negatives differ from plain truncation or remainder:
 * -2.2 must give -3, not -2, and -10 degrees must give 350.
 */
#include "astro/numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, FloorOfRoundsDownAlsoForNegatives) {
    EXPECT_EQ(FloorOf(2.7f), 2.0f);
    EXPECT_EQ(FloorOf(-2.2f), -3.0f);
    EXPECT_EQ(FloorOf(-3.0f), -3.0f);
}

TEST(Numeric, Mod360IsInRangeForAnyAngle) {
    EXPECT_NEAR(Mod360(370.0), 10.0, 1e-9);
    EXPECT_NEAR(Mod360(-10.0), 350.0, 1e-9);
    EXPECT_DOUBLE_EQ(Mod360(0.0), 0.0);
}

TEST(Numeric, DegreeConversionsUseSinglePrecisionFactors) {
    EXPECT_FLOAT_EQ(DegToRad(180.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(RadToDeg(1.0f), 57.29577951f);
}
