// The map projection, in single precision as the map pictures were drawn.
#include "vga/projection.h"

#include <cmath>

#include "astro/numeric.h"

namespace {
constexpr float ScaleK = -0.0277203675f;
constexpr float ScaleA = ScaleK / 2.302585093f;
constexpr float OffsetB = 48.0f - 8365.2f * ScaleK;
constexpr float MeridionalPartsTan = 7915.704468f;
constexpr float MeridionalPartsSin = 23.268932f;
// Nearest row or column to a position far off the screen (a pole, a
// damaged file): held to the 16-bit range instead of overflowing it.
int16_t ScreenCoordinate(float floored) {
    if (!(floored > -32768.0f)) return -32768;  // also NaN: the tangent of a pole
    return floored < 32767.0f ? static_cast<int16_t>(floored) : int16_t{32767};
}
}  // namespace

float LatitudeToRowPosition(float phiDeg) {
    const float tangent = std::tan((phiDeg / 2.0f + 45.0f) * Pi / 180.0f);
    const float logTerm = ScaleA * MeridionalPartsTan * std::log(tangent);
    const float sinTerm = ScaleA * MeridionalPartsSin * std::sin(phiDeg * Pi / 180.0f);
    return 0.5f + OffsetB + logTerm + sinTerm;
}

int16_t LatitudeToY(float phiDeg) {
    // At the poles and beyond the tangent has no logarithm: such rows lie
    // above or below everything on the screen.
    if (phiDeg >= 90.0f) return -32768;
    if (phiDeg <= -90.0f) return 32767;
    return ScreenCoordinate(FloorOf(LatitudeToRowPosition(phiDeg)));
}

float HoursToX(float hours) { return hours * 576.0f / 24.0f + 63.0f; }

int16_t LongitudeToX(float lambdaDeg) {
    return ScreenCoordinate(FloorOf((0.5f - lambdaDeg / 360.0f) * 576.0f + 63.5f));
}

MapFrame ComputeMapFrame() {
    MapFrame frame;
    frame.top = LatitudeToY(80.0f);
    frame.bottom = LatitudeToY(-70.0f);
    frame.left = static_cast<int16_t>(HoursToX(0.0f));
    frame.right = static_cast<int16_t>(HoursToX(24.0f));
    return frame;
}
