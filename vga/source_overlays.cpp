// Overlays of the unturned map picture: zone hour labels above the frame,
// zone boundaries from V30TZDR.DAT, the equator and the date line.
#include <array>
#include <memory>
#include <utility>

#include "core/program_state.h"
#include "platform/devices/cga.h"
#include "platform/devices/vga.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "vga/greenwich_clock.h"
#include "vga/map_overlays.h"
#include "vga/projection.h"

namespace {
constexpr int LineAttribute = 7, DateLineAttribute = 5;
constexpr uint16_t DottedStyle = 0x2222;
constexpr float EndOfPolyline = 8888, EndOfData = 9999;
// The shipped boundaries take 25 KB; forty times that is more points than
// the map has pixels to draw them on.
constexpr size_t MaxZoneLineFileBytes = 1024 * 1024;

struct LonLat {
    float lonDeg, latDeg;
};
// The 180 degree meridian with its detours around the island groups.
const std::array<std::vector<LonLat>, 3> dateLine = {{
    {{179.5f, 80}, {179.5f, 75}, {170, 67}, {170, 66}, {180, 60}},
    {{-180, 60}, {-170, 54}, {-169, 53}, {-180, 47}},
    {{179.5f, 47}, {179.5f, -5}, {172.5f, -14.5f}, {172.5f, -45}, {179.5f, -51}, {179.5f, -70}},
}};

LonLat ReadPair(SequentialReader& reader) {
    const float lon = reader.ReadSingle();
    const float lat = reader.ReadSingle();
    return {lon, lat};
}
bool IsMarker(const LonLat& p, float marker) { return p.lonDeg == marker && p.latDeg == marker; }
}  // namespace

void DrawHourLabels(Machine& machine, const ProgramState& state) {
    // The hour at the 180 degree meridian, from the Greenwich clock so that a
    // fractional zone gives a whole label hour.
    const GreenwichClock gmt = GreenwichClockOf(state.clock, state.observer);
    const int b = (gmt.hour + 12) % 24;
    TextScreen& text = machine.Text();
    text.SetColour(15, 0);
    text.Locate(3, 8);
    text.Print(Format(" # ", {double(b % 10)}));
    for (int i = 1; i <= 23; ++i) text.Print(Format("& ", {state.names.hourLabels[(b + i) % 24]}));
    text.Locate(3, 80);
    text.Print(Format("#", {double(b / 10)}));
}

// The lines are drawn once onto a spare adapter; what they cover is then
// painted at each redraw, exactly the pixels the drawing would set.
ZoneLines ReadZoneLines(Machine& machine) {
    auto vga = std::make_unique<Vga>();
    auto cga = std::make_unique<Cga>();
    Graphics g(*vga, *cga);
    g.SetTarget(ScreenMode::Vga);
    SequentialReader reader(machine.Files(), "V30TZDR.DAT", MaxZoneLineFileBytes);
    auto pointOf = [](const LonLat& p) { return std::pair<double, double>(LongitudeToX(p.lonDeg), LatitudeToY(p.latDeg)); };
    for (;;) {
        const auto [x1, y1] = pointOf(ReadPair(reader));
        const auto [x2, y2] = pointOf(ReadPair(reader));
        g.Line(x1, y1, x2, y2, 1, DottedStyle);
        for (;;) {
            const LonLat p = ReadPair(reader);
            if (IsMarker(p, EndOfData)) return ZoneLines{std::vector<uint8_t>(vga->Planes()[0].begin(), vga->Planes()[0].end())};
            if (IsMarker(p, EndOfPolyline)) break;
            const auto [x, y] = pointOf(p);
            g.LineFromPen(x, y, 1, DottedStyle);
        }
    }
}

void DrawZoneLines(Graphics& g, const ZoneLines& lines) { g.PaintOverlayMask(lines.mask, LineAttribute); }

void DrawZoneLines(Machine& machine) { DrawZoneLines(machine.Draw(), ReadZoneLines(machine)); }

void DrawEquatorAndDateLine(Graphics& g) {
    g.Line(HoursToX(0), LatitudeToY(0), HoursToX(24), LatitudeToY(0), LineAttribute, DottedStyle);
    for (const auto& polyline : dateLine) {
        g.SetPixel(LongitudeToX(polyline.front().lonDeg), LatitudeToY(polyline.front().latDeg), DateLineAttribute);
        for (size_t i = 1; i < polyline.size(); ++i)
            g.LineFromPen(LongitudeToX(polyline[i].lonDeg), LatitudeToY(polyline[i].latDeg), DateLineAttribute);
    }
}
