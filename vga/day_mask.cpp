// The terminator traced across the map at every tenth of an hour, closed by
// the frame and filled from a point on the noon meridian.
#include "vga/day_mask.h"

#include <cmath>

#include "astro/numeric.h"
#include "platform/graphics.h"
#include "vga/map_glyphs.h"
#include "vga/projection.h"

namespace {
constexpr int MaskAttribute = 8;
}

void DrawDayMask(Graphics& g, float declinationDeg, float equationOfTimeHours, float moonAgeDays) {
    const MapFrame frame = ComputeMapFrame();
    g.Clear();
    const float tanDeclination = std::tan(declinationDeg * Pi / 180.0f);
    g.Box(frame.left, frame.top, frame.right, frame.bottom, MaskAttribute);

    bool first = true;
    for (float t = 0.0f; t <= 24.2f; t += 0.1f) {
        // The hour angle of the apparent Sun, sign turned, at the column of local mean time t.
        const float hourAngle = (180.0f - (t + equationOfTimeHours) * 15.0f) * Pi / 180.0f;
        float a = std::atan(tanDeclination / std::cos(hourAngle)) * 180.0f / Pi;
        // A negative zero (declination exactly 0, night side) counts as
        // negative, as any declination just above 0 would: otherwise the
        // curve would run along the bottom all round and light the whole map.
        if (std::signbit(a)) a += 180.0f;
        if (a < 20.0f) a = 20.0f;
        if (a > 170.0f) a = 170.0f;
        const float x = HoursToX(t);
        const int16_t y = LatitudeToY(a - 90.0f);
        if (first) {
            g.SetPixel(x, y, MaskAttribute);
            first = false;
        } else {
            g.LineFromPen(x, y, MaskAttribute);
        }
    }
    g.FloodFill(350, 180, MaskAttribute, MaskAttribute);
    g.Box(frame.left, frame.top, frame.right, frame.bottom, 0);
    g.FilledBox(63, 47, 65, 446, 0);
    DrawSunGlyph(g, 195, frame.bottom + 25);
    DrawMoonGlyph(g, 439, frame.bottom + 25, moonAgeDays);
}
