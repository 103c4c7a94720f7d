// Latitude and longitude texts of the mouse read-out.
#include "vga/readout_text.h"

#include <cmath>

#include "astro/numeric.h"
#include "platform/dos/format.h"

namespace {
struct DegreesMinutes {
    int degrees, minutes;
};
DegreesMinutes ToDegreesMinutes(float value) {
    const float a = std::fabs(value);
    int d = static_cast<int>(FloorOf(a));
    int m = static_cast<int>(FloorOf((a - static_cast<float>(d)) * 60.0f + 0.5f));
    if (m >= 60) {
        m = 0;
        ++d;
    }
    return {d, m};
}
}  // namespace

std::string ReadoutLatitudeText(float latitudeDeg) {
    const DegreesMinutes dm = ToDegreesMinutes(latitudeDeg);
    // The sign is taken from the unsplit value, since -0.4 has 0 whole degrees and would lose it.
    return Format(" &  &## ## ", {"Lat:", latitudeDeg < 0 ? "-" : "+", double(dm.degrees), double(dm.minutes)});
}

std::string ReadoutLongitudeText(int x, int cutColumn) {
    // 0.625 is 360 / 576 degrees per column. At the date line column the sum is 701, which gives
    // -180.
    float lambda = 258.125f - 0.625f * static_cast<float>(x + cutColumn);
    while (lambda < -180.0f) lambda += 360.0f;
    const DegreesMinutes dm = ToDegreesMinutes(lambda);
    return Format(" & &### ## ", {"Lon:", lambda < 0 ? "-" : "+", double(dm.degrees), double(dm.minutes)});
}

// One step may not be enough: 638 + 638 = 1276 goes to 700, then 124.
int ReadoutLookupColumn(int x, int cutColumn) {
    int t = x + cutColumn;
    while (t > 639) t -= 576;
    return t;
}
