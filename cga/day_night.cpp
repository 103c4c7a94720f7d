// The boundary curve is the latitude A - 90 with tan(A) = tan(d) / cos(hour
// angle), the declination d in single precision, the hour angle in double
// precision because the equation of time is a double.
#include "cga/day_night.h"

#include <cmath>

#include "astro/numeric.h"
#include "cga/cga_projection.h"

namespace {

// Degrees from the north pole of the boundary at local mean hour h, not clamped.
float BoundaryPolarAngle(float tanDeclination, double hour, double equationOfTimeHours) {
    const double c = std::cos((180.0 - (hour + equationOfTimeHours) * 15.0) * Pi / 180.0);
    float a = static_cast<float>(std::atan(tanDeclination / c) * 180.0 / Pi);
    if (a < 0) a += 180.0f;
    return a;
}

}  // namespace

void DrawTerminatorOutline(Graphics& graphics, const SolarPosition& sun, CgaMapImages& images) {
    graphics.Clear();
    const float d = sun.declinationDeg;
    const double e = sun.equationOfTimeHours;
    if (std::fabs(d) < 0.4f) {
        for (double hour : {6.0, 18.0}) {
            const float x = CgaHoursToX(static_cast<float>(hour - e));
            graphics.Line(x, CgaFrameTop, x, CgaFrameBottom, 2);
        }
    } else {
        const float t = std::tan(d * Pi / 180.0f);
        for (int i = 0; i <= 48; ++i) {
            const float hour = 0.5f * static_cast<float>(i);
            float a = BoundaryPolarAngle(t, hour, e);
            if (a > 170.0f) a = 170.0f;
            if (a < 20.0f) a = 20.0f;
            const float x = CgaHoursToX(hour), y = CgaLatitudeToY(a - 90.0f);
            if (i == 0)
                graphics.SetPixel(x, y, 2);
            else
                graphics.LineFromPen(x, y, 2);
        }
    }
    CopyScreen(graphics, images.terminatorLayer);
}

void PaintDaylight(Graphics& graphics, const SolarPosition& sun) {
    const float d = sun.declinationDeg;
    const float t = std::tan(d * Pi / 180.0f);
    // Seeds at 0.1 h, 0.2 h, ... 2.0 h from noon, alternately before and after it.
    float distance = 0;
    for (int i = 1; i <= 20; ++i) {
        distance += 0.1f;
        const float hour = i % 2 == 1 ? 12.0f - distance : 12.0f + distance;
        float a = BoundaryPolarAngle(t, hour, sun.equationOfTimeHours);
        if (a > 170.0f) a = 170.0f;
        if (d > 0) a = 170.0f;
        const float x = CgaHoursToX(hour), y = CgaLatitudeToY(a - 90.0f);
        if (graphics.Pixel(x, y + 2) == 0 && graphics.Pixel(x, y + 3) == 0) graphics.FloodFill(x, y + 2, 1, 2);
    }
    const float southRow = CgaLatitudeToY(-58.0f);
    int column = 165;
    while (column > 0 && graphics.Pixel(column, southRow) == 2) --column;
    // Inside the frame only colours 0 and 2 lie under the paint, so a pixel
    // of colour 1 there was painted with the whole of its region already:
    // filling again would change nothing.
    if (graphics.Pixel(column, southRow) != 1) graphics.FloodFill(column, southRow, 1, 2);
}
