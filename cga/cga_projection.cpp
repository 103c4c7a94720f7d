// Mercator rows with the meridional-parts series (7915.704468 and 23.268932
// minutes of arc), both terms scaled by K = -0.011730533 / ln 10.
#include "cga/cga_projection.h"

#include <cmath>

#include "astro/numeric.h"

namespace {

// Turns latitudes, local hours and longitudes into screen rows and columns of the map, in single
// precision apart from the whole-second count of Greenwich time.
constexpr float MercatorScale = -0.011730533f / 2.302585093f;
constexpr float MercatorOffsetRows = 18.0f + 0.011730533f * 8365.2f;

}  // namespace

// The negative scale makes rows fall as latitude rises: the equator gives about 116.63, hence row
// 116. The logarithm diverges at the poles, so callers must keep phiDeg between them.
float CgaLatitudeToRowPosition(float phiDeg) {
    const float mercator = std::log(std::tan((phiDeg / 2.0f + 45.0f) * Pi / 180.0f));
    const float series = MercatorOffsetRows + MercatorScale * 7915.704468f * mercator +
                         MercatorScale * 23.268932f * std::sin(phiDeg * Pi / 180.0f);
    return 0.5f + series;
}

float CgaLatitudeToY(float phiDeg) { return FloorOf(CgaLatitudeToRowPosition(phiDeg)); }

float CgaHoursToX(float hours) { return hours * 288.0f / 24.0f + 30.0f; }

// West counts positive, so columns shrink westward by 0.8 a degree: 90 W gives 102.
float CgaLongitudeToX(float lambdaDeg) { return (0.5f - lambdaDeg / 360.0f) * 288.0f + 30.0f; }

float ClampToCgaFrame(float latitudeDeg) {
    if (latitudeDeg > 80.0f) return CgaNorthmostLatitudeDeg;
    if (latitudeDeg < -70.0f) return CgaSouthmostLatitudeDeg;
    return latitudeDeg;
}

double GreenwichSecondsOf(float gmtHours) { return std::nearbyint(static_cast<double>(gmtHours) * 3600.0); }
