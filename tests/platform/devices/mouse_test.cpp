// The mouse driver functions as the map's read-out uses them: reset and
// hide, the show counter, ranges that hold the pointer, shape and speed.
#include <gtest/gtest.h>

#include "platform/devices/mouse.h"

namespace {

TEST(Mouse, WithoutADriverTheVectorIsEmptyAndResetReportsNone) {
    Mouse mouse;
    EXPECT_EQ(mouse.InterruptVector(), 0u);
    EXPECT_EQ(mouse.Reset(), 0);
    mouse.Show();
    EXPECT_FALSE(mouse.Visible());
}

TEST(Mouse, InstalledDriverHasAVectorToRealCodeAndResetReturnsMinusOne) {
    Mouse mouse;
    mouse.SetDriverInstalled(true);
    EXPECT_NE(mouse.InterruptVector(), 0u);
    EXPECT_NE(mouse.ByteAtVector(), 0xCF);
    EXPECT_EQ(mouse.Reset(), -1);
}

TEST(Mouse, ResetHidesThePointerAndShowCountsAgainstHides) {
    Mouse mouse;
    mouse.SetDriverInstalled(true);
    mouse.Reset();
    EXPECT_FALSE(mouse.Visible());
    mouse.Show();
    EXPECT_TRUE(mouse.Visible());
    mouse.Show();  // every read-out shows again: no effect beyond visible
    mouse.Hide();
    EXPECT_FALSE(mouse.Visible());
    mouse.Hide();
    mouse.Show();
    EXPECT_FALSE(mouse.Visible());  // two hides need two shows
    mouse.Show();
    EXPECT_TRUE(mouse.Visible());
    mouse.Reset();
    EXPECT_FALSE(mouse.Visible());
}

TEST(Mouse, PositionStaysInsideTheColumnAndRowRanges) {
    Mouse mouse;
    mouse.SetDriverInstalled(true);
    mouse.Reset();
    EXPECT_EQ(mouse.Position().x, 320);
    EXPECT_EQ(mouse.Position().y, 240);
    mouse.SetColumnRange(66, 638);
    mouse.SetRowRange(445, 48);  // either order
    struct Case {
        int x, y, expectX, expectY;
    };
    // clang-format off
    const Case cases[] = {
        {540, 407, 540, 407}, {0, 0, 66, 48}, {639, 479, 638, 445}, {66, 445, 66, 445}, {-5000, 9000, 66, 445},
    };
    // clang-format on
    for (const auto& c : cases) {
        mouse.SetPosition(c.x, c.y);
        EXPECT_EQ(mouse.Position().x, c.expectX) << c.x << "," << c.y;
        EXPECT_EQ(mouse.Position().y, c.expectY) << c.x << "," << c.y;
        mouse.MoveTo(c.x, c.y);  // moves reported by the display obey the same ranges
        EXPECT_EQ(mouse.Position().x, c.expectX) << c.x << "," << c.y;
        EXPECT_EQ(mouse.Position().y, c.expectY) << c.x << "," << c.y;
    }
    mouse.SetPosition(100, 100);
    mouse.SetColumnRange(200, 300);  // a new range pulls the pointer into it
    EXPECT_EQ(mouse.Position().x, 200);
    mouse.Reset();  // and a reset restores the whole screen
    mouse.SetPosition(0, 479);
    EXPECT_EQ(mouse.Position().x, 0);
    EXPECT_EQ(mouse.Position().y, 479);
}

TEST(Mouse, PointerShapeAndSpeedAreKept) {
    Mouse mouse;
    mouse.SetDriverInstalled(true);
    uint16_t masks[32] = {0xFFDF, 0xFF9F, 0x7F00, 0xFF9F, 0xFFDF};
    for (int i = 5; i < 16; ++i) masks[i] = 0xFFFF;
    masks[16] = 0x0020;
    masks[18] = 0x80FF;
    mouse.SetPointerShape(0, 2, masks);
    mouse.SetSpeed(8, 16);
    EXPECT_EQ(mouse.HotX(), 0);
    EXPECT_EQ(mouse.HotY(), 2);
    EXPECT_EQ(mouse.PointerMasks()[2], 0x7F00);
    EXPECT_EQ(mouse.PointerMasks()[15], 0xFFFF);
    EXPECT_EQ(mouse.PointerMasks()[18], 0x80FF);
    EXPECT_EQ(mouse.MickeysX(), 8);
    EXPECT_EQ(mouse.MickeysY(), 16);
}

}  // namespace
