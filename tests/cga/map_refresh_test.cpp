// The CGA map's refresh timetable: one turn every five minutes, one rebuild
// every hour and whenever the whole Greenwich hour changes, once per trigger
// second, and a composition during a trigger second counting as its refresh.
#include "cga/map_refresh.h"

#include <gtest/gtest.h>

#include "platform/devices/pc_clock.h"

namespace {

ClockReading At(int hour, int minute, int second) {
    return ReadingAt(SecondsFromCivil(2024, 6, 15, hour, minute, second));
}

}  // namespace

TEST(CgaMapRefresh, TurnsAtFiveMinuteMarksAndRebuildsAtTheHour) {
    MapRefreshClock clock;
    clock.Composed(At(10, 2, 30), 15.0f);
    struct Pass {
        int hour, minute, second;
        float gmtHours;
        MapRefresh due;
    };
    // clang-format off
    const Pass passes[] = {
        {10, 4, 59, 15.08f, MapRefresh::None}, {10, 5, 0, 15.08f, MapRefresh::None},
        {10, 5, 1, 15.08f, MapRefresh::Turn},  {10, 5, 1, 15.08f, MapRefresh::None},  // a second pass in the same second
        {10, 5, 2, 15.08f, MapRefresh::None},  {10, 7, 1, 15.1f, MapRefresh::None},
        {10, 55, 1, 15.9f, MapRefresh::Turn},  {11, 0, 1, 16.0f, MapRefresh::Rebuild},
        {11, 0, 1, 16.0f, MapRefresh::None},
    };
    // clang-format on
    for (const Pass& p : passes)
        EXPECT_EQ(clock.Due(At(p.hour, p.minute, p.second), static_cast<int16_t>(p.minute), p.gmtHours), p.due)
            << p.hour << ':' << p.minute << ':' << p.second;
}

TEST(CgaMapRefresh, ACompositionDuringATriggerSecondIsThatSecondsRefresh) {
    MapRefreshClock clock;
    clock.Composed(At(10, 5, 1), 15.08f);
    EXPECT_EQ(clock.Due(At(10, 5, 1), 5, 15.08f), MapRefresh::None);
    EXPECT_EQ(clock.Due(At(10, 10, 1), 10, 15.17f), MapRefresh::Turn);
    clock.Composed(At(11, 0, 1), 16.0f);
    EXPECT_EQ(clock.Due(At(11, 0, 1), 0, 16.0f), MapRefresh::None);
}

TEST(CgaMapRefresh, AZoneWithHalfAnHourRebuildsWhenTheGreenwichHourChanges) {
    // Zone 18.5: local minute 30 is the whole Greenwich hour.
    MapRefreshClock clock;
    clock.Composed(At(10, 0, 1), 4.5f);
    EXPECT_EQ(clock.Due(At(10, 25, 1), 25, 4.92f), MapRefresh::Turn);
    EXPECT_EQ(clock.Due(At(10, 30, 1), 30, 5.0f), MapRefresh::Rebuild);
    clock.Composed(At(10, 30, 1), 5.0f);
    EXPECT_EQ(clock.Due(At(10, 35, 1), 35, 5.08f), MapRefresh::Turn);
    EXPECT_EQ(clock.Due(At(11, 0, 1), 0, 5.5f), MapRefresh::Rebuild);
}
