/*
 * Checks the text cursor's blink as a function of the seconds alone, with no state between calls,
 * and its scan lines for two cell heights.
 */
#include "platform/devices/text_cursor.h"

#include <gtest/gtest.h>

namespace {

constexpr double Half = 16.0 / 70.0;  // 16 frames of the VGA's 70 Hz

TEST(TextCursor, BlinksSixteenFramesLitAndSixteenDark) {
    struct Case {
        double seconds;
        bool lit;
        double toTurn;
    };
    // Even half periods are lit and odd ones dark: 189000.4375 is lit with 0.5625 of its half
    // period left, 377999.5625 dark with 0.4375 left.
    const Case cases[] = {
        {0.0, true, Half},
        {0.1, true, Half - 0.1},
        {Half + 0.01, false, Half - 0.01},
        {2 * Half + 0.05, true, Half - 0.05},
        {43200.1, true, 0.5625 * Half},   // noon and a tenth: 189000.4375 half periods
        {86399.9, false, 0.4375 * Half},  // 377999.5625 half periods
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorLitAt(c.seconds), c.lit) << c.seconds;
        EXPECT_NEAR(SecondsToCursorTurn(c.seconds), c.toTurn, 1e-9) << c.seconds;
    }
}

TEST(TextCursor, IsTheUnderlineOfTheCellHeight) {
    EXPECT_EQ(CursorScanLinesOf(16).first, 13);
    EXPECT_EQ(CursorScanLinesOf(16).last, 14);
    EXPECT_EQ(CursorScanLinesOf(8).first, 6);
    EXPECT_EQ(CursorScanLinesOf(8).last, 7);
}

}  // namespace
