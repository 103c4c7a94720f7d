// The analemma: the equation of time (minutes) against the declination
// (degrees) through the year, read pair by pair.
#include "cga/map_marks.h"

#include <array>

#include "astro/numeric.h"
#include "cga/cga_projection.h"
#include "core/program_state.h"

namespace {

// Places marks on the map once it is turned for Greenwich time. The observer and the highlighted
// locations share one conversion from latitude and longitude, so equal coordinates give equal
// pixels, while the analemma stays fixed around the noon column.
struct AnalemmaPoint {
    float equationMinutes, declinationDeg;
};

// clang-format off
constexpr std::array<AnalemmaPoint, 14> Analemma = {{{-1.8f, 23.4f}, {3.3f, 16.0f}, {-5.4f, 16.0f}, {-0.5f, 9.3f},
                                                     {-5.4f, 2.8f}, {4.8f, 2.9f}, {-10.3f, -4.0f}, {10.6f, -3.8f},
                                                     {-13.9f, -10.9f}, {15.4f, -10.9f}, {-13.3f, -18.1f},
                                                     {15.7f, -18.0f}, {-5.3f, -22.6f}, {6.1f, -22.9f}}};
// clang-format on

}  // namespace

CgaPixel TurnedPlacePixel(float latitudeDeg, float longitudeDeg, float gmtHours) {
    // Equals 540 - 15 G + L. With G = 18 and L = 75 that is 345, wrapped to -15, column 186. For G
    // up to 24 and L from -180 it never drops below 0, so wrapping downwards is enough.
    float l = 360.0f - (360.0f * gmtHours - 4320.0f) / 24.0f + longitudeDeg;
    while (l > 180.0f) l -= 360.0f;
    return {CgaLongitudeToX(l), CgaLatitudeToY(ClampToCgaFrame(latitudeDeg))};
}

CgaPixel LocateObserverPixel(const ObserverAndZone& observer, float gmtHours) {
    return TurnedPlacePixel(observer.latitude.decimal, observer.longitude.decimal, gmtHours);
}

void DrawCgaAnalemma(Graphics& graphics) {
    for (const AnalemmaPoint& p : Analemma) {
        // A minute is only 0.2 column, so x is rounded to the nearest: 15.4 minutes give 177.08,
        // column 177.
        const float x = FloorOf(CgaHoursToX(12.0f + p.equationMinutes / 60.0f) + 0.5f);
        const float y = CgaLatitudeToY(p.declinationDeg);
        graphics.Line(x - 1, y, x + 1, y, 0);
        graphics.Line(x, y - 1, x, y + 1, 0);
    }
}

void DrawCgaHighlightedLocations(Graphics& graphics, const HighlightedLocations& highlighted, float gmtHours) {
    // Entries count from 1; slot 0 is not read.
    for (int i = 1; i <= highlighted.locationCount && i <= MaxLocations; ++i) {
        const HighlightedLocation& place = highlighted.locations[static_cast<size_t>(i)];
        const CgaPixel p = TurnedPlacePixel(place.latitude, place.longitude, gmtHours);
        graphics.SetPixel(p.x, p.y, 3);
    }
}
