// The twilight bands against the Sun's altitude worked out here from the
// declination, the equation of time and each pixel's latitude and hour: in
// every 4 x 4 block of one band, 8 pixels lit for civil twilight, 4 for
// nautical, 2 for astronomical, none in the night, all on the day side.
#include "vga/twilight_bands.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "vga/day_mask.h"
#include "vga/projection.h"
#include "vga_test_screen.h"

namespace {

// The latitude (degrees) of the middle of row y, by bisection on the map's row projection.
double RowLatitude(int y) {
    static const std::array<double, 480> rows = [] {
        std::array<double, 480> latitudes{};
        for (int row = 0; row < 480; ++row) {
            double north = 89.0, south = -89.0;
            for (int i = 0; i < 60; ++i) {
                const double middle = (north + south) / 2;
                (LatitudeToRowPosition(static_cast<float>(middle)) < row + 0.5 ? north : south) = middle;
            }
            latitudes[row] = (north + south) / 2;
        }
        return latitudes;
    }();
    return rows[y];
}

// The Sun's altitude (degrees) at the middle of pixel (x, y): the column's
// local mean time is (x + 0.5 - 63) / 24 hours, apparent time that plus the
// equation of time, the hour angle 15 degrees an hour from apparent noon.
double Altitude(int x, int y, double declinationDeg, double eotHours) {
    const double rad = M_PI / 180;
    const double hourAngle = ((x + 0.5 - 63) / 24 + eotHours - 12) * 15 * rad;
    const double latitude = RowLatitude(y) * rad, declination = declinationDeg * rad;
    return std::asin(std::sin(latitude) * std::sin(declination) +
                     std::cos(latitude) * std::cos(declination) * std::cos(hourAngle)) /
           rad;
}

enum Band {
    Day,
    Civil,
    Nautical,
    Astronomical,
    Night,
    Mixed
};

// The band of an altitude below the horizon; Mixed within 0.1 degree of a limit.
Band BandBelowHorizon(double altitudeDeg) {
    for (double limit : {-6.0, -12.0, -18.0})
        if (std::fabs(altitudeDeg - limit) < 0.1) return Mixed;
    if (altitudeDeg > -6) return Civil;
    if (altitudeDeg > -12) return Nautical;
    if (altitudeDeg > -18) return Astronomical;
    return Night;
}

struct Instant {
    const char* name;
    float declinationDeg, eotHours;
};
const Instant instants[] = {
    {"June solstice", 23.44f, -0.03f},
    {"December solstice", -23.44f, 0.04f},
    {"March equinox", -0.2f, -0.125f},
};

// Counts the lit pixels of each 4 x 4 block of the map that lies in one band.
void CheckBlocks(const Instant& instant, TwilightBands bands, const std::array<int, 5>& litPerBand) {
    VgaTestScreen mask, banded;
    DrawDayMask(mask.draw(), mask.vga, instant.declinationDeg, instant.eotHours, 10);
    DrawDayMask(banded.draw(), banded.vga, instant.declinationDeg, instant.eotHours, 10);
    DrawTwilightBands(banded.vga, bands, instant.declinationDeg, instant.eotHours);
    std::array<int, 5> blocks{};
    for (int top = 48; top + 4 <= 446; top += 4) {
        for (int left = 68; left + 4 <= 639; left += 4) {
            Band band = Mixed;
            int lit = 0, dayPixels = 0;
            bool same = true;
            for (int y = top; y < top + 4; ++y) {
                for (int x = left; x < left + 4; ++x) {
                    const bool day = mask.draw().Pixel(x, y) == 8;
                    dayPixels += day;
                    // Unlit pixels just above the horizon belong to civil twilight.
                    const Band here = day ? Day : BandBelowHorizon(std::fmin(Altitude(x, y, instant.declinationDeg, instant.eotHours), -0.2));
                    if (x == left && y == top) band = here;
                    same = same && here == band;
                    lit += banded.draw().Pixel(x, y) == 8;
                }
            }
            if (!same || band == Mixed) continue;
            ++blocks[band];
            ASSERT_EQ(lit, litPerBand[band]) << instant.name << ": block at " << left << "," << top << " of band "
                                             << band << " (" << dayPixels << " day pixels)";
        }
    }
    for (int band = Day; band <= Night; ++band) EXPECT_GT(blocks[band], 20) << instant.name << ": band " << band;
}

}  // namespace

TEST(TwilightBands, EachBandLightsItsShareOfPixelsAtThreeInstants) {
    for (const Instant& instant : instants) {
        CheckBlocks(instant, TwilightBands::AllThree, {16, 8, 4, 2, 0});
        CheckBlocks(instant, TwilightBands::GreyLine, {16, 8, 0, 0, 0});
    }
}

TEST(TwilightBands, OffLeavesTheDayMaskAsItWas) {
    for (const Instant& instant : instants) {
        VgaTestScreen plain, off;
        DrawDayMask(plain.draw(), plain.vga, instant.declinationDeg, instant.eotHours, 10);
        DrawDayMask(off.draw(), off.vga, instant.declinationDeg, instant.eotHours, 10);
        DrawTwilightBands(off.vga, TwilightBands::Off, instant.declinationDeg, instant.eotHours);
        EXPECT_EQ(off.vga.Planes(), plain.vga.Planes()) << instant.name;
    }
}

TEST(TwilightBands, TheKeyCyclesOffGreyLineAllThree) {
    EXPECT_EQ(NextTwilightBands(TwilightBands::Off), TwilightBands::GreyLine);
    EXPECT_EQ(NextTwilightBands(TwilightBands::GreyLine), TwilightBands::AllThree);
    EXPECT_EQ(NextTwilightBands(TwilightBands::AllThree), TwilightBands::Off);
}
