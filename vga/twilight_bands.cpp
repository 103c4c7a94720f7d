// The twilight bands: the Sun's altitude at each pixel of the map and the
// ordered dither that shows it.
#include "vga/twilight_bands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/devices/vga.h"
#include "vga/projection.h"

namespace {

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int MaskAttribute = 8;
// The map's inside: the frame's rows and columns without the frame line and
// the three columns that the mask leaves dark at the left.
constexpr int FirstColumn = 66, LastColumn = 638;

// The 4 x 4 Bayer matrix: a band of density n/16 lights the pixels whose
// entry is below n.
constexpr std::array<std::array<int, 4>, 4> Bayer = {{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
constexpr std::array<int, 4> LitSixteenths = {16, 8, 4, 2};  // day, civil, nautical, astronomical

// The sine of the lowest altitude of each band: day above 0 degrees, civil
// twilight to -6, nautical to -12, astronomical to -18.
// clang-format off
const std::array<double, 4> BandFloorSine = {0, std::sin(-6 * RadiansPerDegree), std::sin(-12 * RadiansPerDegree),
                                              std::sin(-18 * RadiansPerDegree)};
// clang-format on

// The latitude (degrees) at the middle of screen row y: the row projection
// inverted by bisection, to far below a row.
double RowCentreLatitudeDeg(int y) {
    double north = 89.9, south = -89.9;  // the row position grows toward the south
    for (int step = 0; step < 40; ++step) {
        const double middle = (north + south) / 2;
        if (LatitudeToRowPosition(static_cast<float>(middle)) < y + 0.5) north = middle;
        else south = middle;
    }
    return (north + south) / 2;
}

// Sine and cosine of the latitude of every screen row, worked out once.
struct RowLatitude {
    double sine = 0, cosine = 0;
};
const std::array<RowLatitude, 480>& RowLatitudes() {
    static const std::array<RowLatitude, 480> rows = [] {
        std::array<RowLatitude, 480> table{};
        for (int y = 0; y < 480; ++y) {
            const double latitude = RowCentreLatitudeDeg(y) * RadiansPerDegree;
            table[y] = {std::sin(latitude), std::cos(latitude)};
        }
        return table;
    }();
    return rows;
}

}  // namespace

TwilightBands NextTwilightBands(TwilightBands bands) {
    switch (bands) {
    case TwilightBands::Off: return TwilightBands::GreyLine;
    case TwilightBands::GreyLine: return TwilightBands::AllThree;
    case TwilightBands::AllThree: return TwilightBands::Off;
    }
    return TwilightBands::Off;
}

void DrawTwilightBands(Vga& vga, TwilightBands bands, float declinationDeg, float equationOfTimeHours) {
    if (bands == TwilightBands::Off) return;
    const int lastBand = bands == TwilightBands::GreyLine ? 1 : 3;
    const MapFrame frame = ComputeMapFrame();
    // sin(altitude) = sin(lat) sin(dec) + cos(lat) cos(dec) cos(hour angle);
    // the column of local mean time t has the hour angle (t + E - 12) 15 degrees.
    std::array<double, LastColumn + 1> cosHourAngle{};
    for (int x = FirstColumn; x <= LastColumn; ++x) {
        const double meanTimeHours = (x + 0.5 - HoursToX(0.0f)) / 24.0;
        cosHourAngle[x] = std::cos((meanTimeHours + equationOfTimeHours - 12) * 15 * RadiansPerDegree);
    }
    const double sinDec = std::sin(declinationDeg * RadiansPerDegree), cosDec = std::cos(declinationDeg * RadiansPerDegree);
    // The day side is the mask's intensity plane; the lit twilight pixels
    // are gathered in the same layout and painted at once.
    const auto& lit = vga.Planes()[3];
    std::vector<uint8_t> twilight(lit.size(), 0);
    for (int y = frame.top + 1; y < frame.bottom; ++y) {
        const double a = RowLatitudes()[y].sine * sinDec, b = RowLatitudes()[y].cosine * cosDec;
        const auto& dither = Bayer[y & 3];
        for (int x = FirstColumn; x <= LastColumn; ++x) {
            const size_t offset = static_cast<size_t>(y) * Vga::RowBytes + x / 8;
            const uint8_t bit = 0x80 >> (x % 8);
            if (dither[x & 3] >= LitSixteenths[1] || (lit[offset] & bit)) continue;
            const double sinAltitude = a + b * cosHourAngle[x];
            // Unlit pixels that the traced terminator left just above the
            // horizon count as civil twilight.
            int band = 1;
            while (band <= lastBand && sinAltitude <= BandFloorSine[band]) ++band;
            if (band <= lastBand && dither[x & 3] < LitSixteenths[band]) twilight[offset] |= bit;
        }
    }
    vga.PaintMask(twilight, MaskAttribute);
}
