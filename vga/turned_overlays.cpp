// Overlays of the turned map: the date bar, highlighted locations, city dots,
// the Sun, the Moon and the analemma. All in screen columns after the turn.
#include <array>
#include <cmath>

#include "astro/numeric.h"
#include "core/program_state.h"
#include "platform/devices/graphics.h"
#include "vga/city_table.h"
#include "vga/greenwich_clock.h"
#include "vga/map_glyphs.h"
#include "vga/map_overlays.h"
#include "vga/map_rotation.h"
#include "vga/map_sky.h"
#include "vga/projection.h"

namespace {
// The bar uses attribute 15; crosses, city dots and the analemma share attribute 8.
constexpr int BarAttribute = 15, MarkAttribute = 8;
constexpr uint16_t DashedStyle = 0xAAAA;

struct AnalemmaPoint {
    float equationOfTimeMinutes, declinationDeg;
};
// The Sun's noon positions through the year, read in this order.
// clang-format off
constexpr std::array<AnalemmaPoint, 26> Analemma = {{
    {-1.9f, 23.4f},  {3.6f, 19.9f},   {-6.5f, 19.9f},  {3.4f, 16.4f},   {-5.7f, 16.4f},  {1.8f, 12.9f},
    {-3.6f, 12.9f},  {-0.6f, 9.2f},   {-3.9f, 4.7f},   {3.1f, 4.7f},    {-6.6f, 1.2f},   {6.2f, 1.2f},
    {-9.1f, -2.3f},  {9.3f, -2.3f},   {-11.3f, -5.8f}, {12.1f, -5.8f},  {-13.2f, -9.3f}, {14.5f, -9.3f},
    {-14.3f, -12.8f}, {16.1f, -12.8f}, {-14.1f, -16.3f}, {16.4f, -16.3f}, {-11.7f, -19.8f}, {14.2f, -19.8f},
    {-5.8f, -22.5f}, {7.0f, -22.5f},
}};
// clang-format on

void Cross(Graphics& g, double x, double y, int attribute) {
    g.Line(x - 1, y, x + 1, y, attribute);
    g.Line(x, y - 1, x, y + 1, attribute);
}
}  // namespace

// The bar has two rows, 4 to 10 and 20 to 26. Going right from column 63, the filled part changes
// row at the date line and again at the midnight boundary m30. The minute decides which of the two
// comes first.
void DrawDateBar(Graphics& g, const ChosenClock& clock, const ObserverAndZone& observer, const MapRotation& rotation) {
    // The local-midnight zone boundary moves with the Greenwich minute, so that
    // a fractional zone places it right.
    const int16_t minute = GreenwichClockOf(clock, observer).minute;
    // Minute 45 gives 0.25 hours, near the left edge. Minute 10 gives -0.33, which wraps to 23.67,
    // near the right edge.
    float v = static_cast<float>(minute - 30) / 60.0f;
    if (v < 0) v += 24.0f;
    const float m30 = HoursToX(v);
    const int dl = rotation.dateLineColumn;
    if (minute < 30) {
        g.FilledBox(63, 20, dl - 1, 26, BarAttribute);
        g.FilledBox(dl, 4, m30 - 1, 10, BarAttribute);
        g.FilledBox(m30, 20, 639, 26, BarAttribute);
    } else {
        g.FilledBox(63, 4, m30 - 1, 10, BarAttribute);
        g.FilledBox(m30, 20, dl - 1, 26, BarAttribute);
        g.FilledBox(dl, 4, 639, 10, BarAttribute);
    }
    // The dashes run along the middle of both rows in the bar's own attribute, so they show only
    // where a row is unfilled.
    g.Line(63, 7, 639, 7, BarAttribute, DashedStyle);
    g.Line(63, 23, 639, 23, BarAttribute, DashedStyle);
}

void DrawHighlightedLocations(Graphics& g, const HighlightedLocations& highlighted, const MapRotation& rotation) {
    // Entries count from 1, and the second test stops a count larger than MaxLocations from
    // reading further.
    for (int i = 1; i <= highlighted.locationCount && i <= MaxLocations; ++i) {
        const HighlightedLocation& location = highlighted.locations[i];
        Cross(g, TurnedLongitudeColumn(location.longitude, rotation), LatitudeToY(location.latitude), MarkAttribute);
    }
}

void DrawCities(Graphics& g, const MapRotation& rotation) {
    for (const CityDot& dot : CityDots()) {
        // Dots are stored in unturned columns. With the cut at 200, column 300 moves to 100, while
        // column 100 gives -100 and wraps by the map's 576 columns (24 hours of 24) to 476.
        int px = dot.u - rotation.cutColumn;
        if (px < 64) px += 576;
        g.SetPixel(px, dot.y, MarkAttribute);
    }
}

void DrawSunMoonAnalemma(Graphics& g, const MapSky& sky) {
    DrawSunGlyph(g, HoursToX(12.0f - sky.equationOfTimeHours), LatitudeToY(sky.sunDeclinationDeg));
    // The Moon stands off the Sun's column by their difference in right ascension, one hour of it
    // being one hour of map.
    float h = 12.0f - sky.equationOfTimeHours + (sky.moonRightAscensionHours - sky.sunRightAscensionHours);
    // The order of the two wraps matters: 23.5 becomes -0.5 here and the next test restores it,
    // while 24.5 ends at 0.5.
    if (h > 23.0f) h -= 24.0f;
    if (h < 0.0f) h += 24.0f;
    DrawMoonGlyph(g, HoursToX(h), LatitudeToY(sky.moonDeclinationDeg), sky.moonAgeDays);
    for (const AnalemmaPoint& p : Analemma) {
        const float x = FloorOf(HoursToX(p.equationOfTimeMinutes / 60.0f + 12.0f) + 0.5f);
        g.SetPixel(x, LatitudeToY(p.declinationDeg), MarkAttribute);
    }
}
