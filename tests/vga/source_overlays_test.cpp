// Overlays of the unturned picture: the zone hour labels (from the Greenwich
// hour, also in fractional zones), zone lines from a small file, the equator
// and the date line.
#include <gtest/gtest.h>

#include "core/program_state.h"
#include "vga/map_overlays.h"
#include "vga/projection.h"
#include "vga_test_machine.h"

TEST(SourceOverlays, HourLabelsStartFromTheHourAtTheDateLine) {
    struct Case {
        float zone, dst;
        int16_t hour, minute;
        const char* row;
    };
    const Case cases[] = {
        // b = 7 - 0 - (12 - 5) = 0: " 0 " at column 8, then 01 to 23, then the tens digit 0.
        {5, 0, 7, 0, " 0 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 0"},
        {5, 1, 8, 0, " 0 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 0"},
        // Greenwich 23:00: b = 11.
        {0, 0, 23, 0, " 1 12 13 14 15 16 17 18 19 20 21 22 23 00 01 02 03 04 05 06 07 08 09 10 1"},
        // Zone 18.5 at 00:45 is Greenwich 19:15: b = 7, a whole hour.
        {18.5f, 0, 0, 45, " 7 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 00 01 02 03 04 05 06 0"},
        // Zone 18.25 at 00:10 is Greenwich 18:25: b = 6.
        {18.25f, 0, 0, 10, " 6 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 00 01 02 03 04 05 0"},
    };
    for (const auto& c : cases) {
        VgaTestMachine vm;
        ProgramState state;
        state.observer.zone = c.zone;
        state.observer.dstFlag = c.dst;
        state.clock.hour = c.hour;
        state.clock.minute = c.minute;
        DrawHourLabels(vm.machine(), state);
        EXPECT_EQ(vm.machine().Text().RowText(3).substr(7), c.row) << c.zone << ' ' << c.hour << ':' << c.minute;
    }
}

TEST(SourceOverlays, ZoneLinesFollowThePolylinesOfTheFile) {
    VgaTestMachine vm;
    vm.dir().WriteWorkFile("V30TZDR.DAT",
                           "0,60\n0,0\n0,-60\n8888,8888\n-90,40\n-90,10\n9999,9999\n-45,0\n-45,10\n");
    DrawZoneLines(vm.machine());
    Graphics& g = vm.draw();
    auto columnHas = [&](int x, int fromY, int toY) {
        int n = 0;
        for (int y = fromY; y <= toY; ++y) n += g.Pixel(x, y) == 7;
        return n;
    };
    // Dotted (one pixel in four) along Greenwich from 60 N to 60 S, and along 90 E.
    EXPECT_NEAR(columnHas(351, LatitudeToY(60), LatitudeToY(-60)), (LatitudeToY(-60) - LatitudeToY(60)) / 4, 3);
    EXPECT_GT(columnHas(495, LatitudeToY(40), LatitudeToY(10)), 5);
    EXPECT_EQ(columnHas(351 + 72, 0, 479), 0);             // after the end marker nothing is drawn
    EXPECT_EQ(columnHas(351, 0, LatitudeToY(60) - 1), 0);  // the marker joins nothing
}

TEST(SourceOverlays, EquatorIsDottedAndTheDateLineSolid) {
    VgaTestMachine vm;
    DrawEquatorAndDateLine(vm.draw());
    Graphics& g = vm.draw();
    int equator = 0;
    for (int x = 63; x <= 639; ++x) equator += g.Pixel(x, 280) == 7;
    EXPECT_NEAR(equator, 577 / 4, 2);
    // The date line's first piece runs from (179.5 W, 80 N) down to 75 N.
    const int x = LongitudeToX(179.5f);
    for (int y = LatitudeToY(80); y <= LatitudeToY(75); ++y) EXPECT_EQ(g.Pixel(x, y), 5) << y;
    EXPECT_EQ(g.Pixel(LongitudeToX(-180), LatitudeToY(55)), 0);
}
