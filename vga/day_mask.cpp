// The terminator traced across the map at every tenth of an hour, closed by
// the frame; the day side is the area a fill from a point on the noon
// meridian reaches. The curve is x-monotone and 8-connected, so that area is,
// in each column, the run above (or below) the curve, on the columns around
// the seed's that still have such a run; it is written a plane row at a time.
// A curve of any other shape takes the flood fill itself.
#include "vga/day_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "astro/numeric.h"
#include "platform/devices/graphics.h"
#include "platform/devices/vga.h"
#include "vga/map_glyphs.h"
#include "vga/projection.h"

namespace {
constexpr int MaskAttribute = 8, maskPlane = 3, seedX = 350, seedY = 180;

// The first and last row of the curve's pixels in each column (last < 0: none).
struct CurveRuns {
    std::array<int16_t, Vga::Width> first, last;
};

CurveRuns ReadCurveRuns(const Vga& vga) {
    CurveRuns runs;
    runs.first.fill(Vga::Height);
    runs.last.fill(-1);
    const auto& plane = vga.Planes()[maskPlane];
    for (int y = 0; y < Vga::Height; ++y)
        for (int byte = 0; byte < Vga::RowBytes; ++byte) {
            const uint8_t bits = plane[y * Vga::RowBytes + byte];
            for (int i = 0; bits != 0 && i < 8; ++i) {
                if (!(bits & (0x80 >> i))) continue;
                const int x = byte * 8 + i;
                runs.first[x] = std::min<int16_t>(runs.first[x], static_cast<int16_t>(y));
                runs.last[x] = static_cast<int16_t>(y);
            }
        }
    return runs;
}

// The fill from the seed over the inside of the frame, bounded by the frame
// and the curve. False when some inside column has no curve pixel or one
// outside the frame's rows: then the runs do not describe the area.
bool FillDaySide(Vga& vga, const CurveRuns& runs, const MapFrame& frame) {
    const int left = frame.left + 1, right = frame.right - 1, top = frame.top + 1, bottom = frame.bottom - 1;
    for (int x = left; x <= right; ++x)
        if (runs.last[x] < 0 || runs.first[x] < frame.top || runs.last[x] > frame.bottom) return false;
    if (runs.first[seedX] <= seedY && seedY <= runs.last[seedX]) return true;  // the seed is on the curve
    const bool above = seedY < runs.first[seedX];
    // Rows [from, to] of column x that the fill can reach.
    auto from = [&](int x) { return above ? top : runs.last[x] + 1; };
    auto to = [&](int x) { return above ? runs.first[x] - 1 : bottom; };
    // Open columns side by side share the top (or bottom) row inside the frame.
    int first = seedX, last = seedX;
    while (first - 1 >= left && from(first - 1) <= to(first - 1)) --first;
    while (last + 1 <= right && from(last + 1) <= to(last + 1)) ++last;
    // Each column's run starts and ends at a row: the columns listed by the
    // row of their start and of their end, so that the rows are written in
    // one pass down the map, each column's bit set and cleared once.
    constexpr int16_t none = -1;
    std::array<int16_t, Vga::Height> startsAt, endsAt;
    std::array<int16_t, Vga::Width> nextStart, nextEnd;
    startsAt.fill(none);
    endsAt.fill(none);
    for (int x = first; x <= last; ++x) {
        nextStart[x] = startsAt[from(x)];
        startsAt[from(x)] = static_cast<int16_t>(x);
        nextEnd[x] = endsAt[to(x)];
        endsAt[to(x)] = static_cast<int16_t>(x);
    }
    std::array<uint8_t, Vga::RowBytes> row{};
    int lit = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = startsAt[y]; x != none; x = nextStart[x], ++lit)
            row[x / 8] = static_cast<uint8_t>(row[x / 8] | 0x80 >> (x % 8));
        if (lit > 0) vga.OrPlaneBits(maskPlane, y, row.data(), std::array{Vga::RowPiece{0, 0, Vga::Width}});
        for (int x = endsAt[y]; x != none; x = nextEnd[x], --lit)
            row[x / 8] = static_cast<uint8_t>(row[x / 8] & ~(0x80 >> (x % 8)));
    }
    return true;
}
}  // namespace

void DrawTerminator(Graphics& g, float declinationDeg, float equationOfTimeHours) {
    const float tanDeclination = std::tan(declinationDeg * Pi / 180.0f);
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
}

void DrawDayMask(Graphics& g, Vga& vga, float declinationDeg, float equationOfTimeHours, float moonAgeDays) {
    const MapFrame frame = ComputeMapFrame();
    g.Clear();
    // The curve before the frame (the same pixels either way), so that its
    // runs can be read back on their own.
    DrawTerminator(g, declinationDeg, equationOfTimeHours);
    const CurveRuns runs = ReadCurveRuns(vga);
    g.Box(frame.left, frame.top, frame.right, frame.bottom, MaskAttribute);
    if (!FillDaySide(vga, runs, frame)) g.FloodFill(seedX, seedY, MaskAttribute, MaskAttribute);
    g.Box(frame.left, frame.top, frame.right, frame.bottom, 0);
    g.FilledBox(63, 47, 65, 446, 0);
    DrawSunGlyph(g, 195, frame.bottom + 25);
    DrawMoonGlyph(g, 439, frame.bottom + 25, moonAgeDays);
}
