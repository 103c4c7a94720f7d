// Sun and Moon symbols: small polygons and columns of pixels around (x, y).
#include "vga/map_glyphs.h"

#include <initializer_list>
#include <utility>

#include "platform/devices/graphics.h"

namespace {
constexpr int GlyphAttribute = 8;
using Offsets = std::initializer_list<std::pair<int, int>>;

// A polyline through the offsets from (x, y).
void Polyline(Graphics& g, double x, double y, Offsets points) {
    // The first offset only places the pen, so the list must hold at least one point. A closed
    // shape has to repeat its first point at the end.
    const auto* p = points.begin();
    g.MovePen(x + p->first, y + p->second);
    for (++p; p != points.end(); ++p) g.LineFromPen(x + p->first, y + p->second, GlyphAttribute);
}

// A vertical run at dx from the centre, both end rows included: -3 to 4 is eight pixels.
struct Column {
    int dx, fromDy, toDy;
};
void Columns(Graphics& g, double x, double y, std::initializer_list<Column> columns) {
    for (const Column& c : columns) g.Line(x + c.dx, y + c.fromDy, x + c.dx, y + c.toDy, GlyphAttribute);
}

void MoonOutline(Graphics& g, double x, double y) {
    Polyline(g, x, y, {{-2, -3}, {2, -3}, {4, -1}, {4, 2}, {2, 4}, {-2, 4}, {-4, 2}, {-4, -1}, {-2, -3}});
}
}  // namespace

void DrawSunGlyph(Graphics& g, double x, double y) {
    Polyline(g, x, y, {{-1, -3}, {2, -3}, {4, -1}, {4, 1}, {2, 3}, {-1, 3}, {-3, 1}, {-3, -1}, {-1, -3}});
    // The fill stops at the outline's own attribute, so the outline must be closed and (x, y)
    // inside it, or the fill would spill over the map.
    g.FloodFill(x, y, GlyphAttribute, GlyphAttribute);
    // Eight single pixels around the disc serve as rays; they lie outside the outline, so the fill
    // does not touch them.
    for (auto [dx, dy] : Offsets{{3, -5}, {6, -2}, {6, 2}, {3, 5}, {-2, 5}, {-5, 2}, {-5, -2}, {-2, -5}})
        g.SetPixel(x + dx, y + dy, GlyphAttribute);
}

// Ages are tested from old to young with strict limits, so the first match wins: 14.8 fails 16.6,
// passes 12.9 and gets the full disc, while exactly 1.0 gets the bare outline. Up to 12.9 the lit
// columns start at the left edge, dx = -4; above 16.6 they end at the right edge, dx = 4.
void DrawMoonGlyph(Graphics& g, double x, double y, float age) {
    if (age > 28.5f) {
        MoonOutline(g, x, y);
    } else if (age > 24.0f) {
        // The thin old Moon is an open polyline, not filled, with one more column at the right
        // edge; the young crescent below mirrors it.
        Polyline(g, x, y, {{0, -3}, {2, -3}, {2, -2}, {3, -2}, {3, 3}, {2, 3}, {2, 4}, {0, 4}});
        Columns(g, x, y, {{4, -1, 2}});
    } else if (age > 20.3f) {
        Columns(g, x, y, {{0, -3, 4}, {1, -3, 4}, {2, -3, 4}, {3, -2, 3}, {4, -1, 2}});
    } else if (age > 16.6f) {
        Columns(g, x, y, {{-2, -1, 2}, {-1, -2, 3}, {0, -3, 4}, {1, -3, 4}, {2, -3, 4}, {3, -2, 3}, {4, -1, 2}});
    } else if (age > 12.9f) {
        Columns(g, x, y, {{-4, -1, 2}, {4, -1, 2}, {-3, -2, 3}, {3, -2, 3}, {-2, -3, 4}, {-1, -3, 4}, {0, -3, 4}, {1, -3, 4}, {2, -3, 4}});
    } else if (age > 9.2f) {
        Columns(g, x, y, {{-4, -1, 2}, {-3, -2, 3}, {-2, -3, 4}, {-1, -3, 4}, {0, -3, 4}, {1, -2, 3}, {2, -1, 2}});
    } else if (age > 5.5f) {
        Columns(g, x, y, {{-4, -1, 2}, {-3, -2, 3}, {-2, -3, 4}, {-1, -3, 4}, {0, -3, 4}});
    } else if (age > 1.0f) {
        Polyline(g, x, y, {{0, -3}, {-2, -3}, {-2, -2}, {-3, -2}, {-3, 3}, {-2, 3}, {-2, 4}, {0, 4}});
        Columns(g, x, y, {{-4, -1, 2}});
    } else {
        MoonOutline(g, x, y);
    }
}
