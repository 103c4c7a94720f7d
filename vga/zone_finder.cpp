// Zone outlines drawn, filled and tested one after another, so that the
// user sees the zones pass until the observer's one is found.
#include "vga/zone_finder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/program_state.h"
#include "platform/format.h"
#include "platform/machine.h"
#include "vga/projection.h"

namespace {
constexpr int zoneAttribute = 3;
constexpr float endOfPolyline = 8888, endOfBlock = 9999;
// The shipped outlines of the 24 zones take 137 KB; a file of many times that
// is not an outline file.
constexpr size_t maxZoneOutlineFileBytes = 4 * 1024 * 1024;
// A short pause after each zone on a running clock, so that the zones can be
// watched passing; scripted runs on the virtual clock see the finder as one step.
constexpr double zonePauseSeconds = 0.06;

struct FillPoint {
    int16_t zone;
    float lonDeg, latDeg;
};
// Parts of zones that the fill from the central meridian does not reach.
constexpr std::array<FillPoint, 18> extraFillPoints = {{
    {22, -27, 63},  {21, -30, 55},  {19, -75, 75},  {17, -90, 60},  {15, -120, 70},
    {14, -135, 70}, {13, -150, 70}, {12, -165, 60}, {12, 178, 78},  {12, 178, -30},
    {11, 165, 78},  {11, -178, 65}, {10, -178, 54}, {10, 150, 78},  {5, 75, 30},
    {2, 25, 78},    {1, 15, 78},    {0, 0, 75},
}};

float WrappedLongitude(float lonDeg) { return lonDeg > 180.0f ? lonDeg - 360.0f : lonDeg; }

// One block of the outline file: polylines up to the end-of-block marker.
void DrawZoneBlock(Graphics& g, SequentialReader& reader) {
    auto next = [&reader](float& x, float& y) {
        const float lon = reader.ReadSingle(), lat = reader.ReadSingle();
        if (lon == endOfBlock && lat == endOfBlock) return endOfBlock;
        if (lon == endOfPolyline && lat == endOfPolyline) return endOfPolyline;
        x = LongitudeToX(WrappedLongitude(lon));
        y = LatitudeToY(lat);
        return 0.0f;
    };
    for (;;) {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (next(x1, y1) == endOfBlock) return;  // tolerates an empty block
        next(x2, y2);
        g.Line(x1, y1, x2, y2, zoneAttribute);
        for (;;) {
            float x = 0, y = 0;
            const float marker = next(x, y);
            if (marker == endOfBlock) return;
            if (marker == endOfPolyline) break;
            g.LineFromPen(x, y, zoneAttribute);
        }
    }
}
}  // namespace

ZonePixel ZoneTestPixel(float latitudeDeg, float longitudeDeg) {
    const int x = LongitudeToX(WrappedLongitude(longitudeDeg));
    const int y = LatitudeToY(latitudeDeg);
    return ZonePixel{static_cast<int16_t>(std::clamp(x, 64, 638)), static_cast<int16_t>(std::clamp(y, 48, 445))};
}

void FindZoneGraphically(Machine& machine, ProgramState& state) {
    machine.SetMode(ScreenMode::Vga);
    const MapFrame frame = ComputeMapFrame();
    Graphics& g = machine.Draw();
    TextScreen& text = machine.Text();
    SequentialReader reader(machine.Files(), "V30TZDET.DAT", maxZoneOutlineFileBytes);
    const ZonePixel observer = ZoneTestPixel(state.latitude, state.longitude);
    int16_t zone = 12;
    for (int k = 1; k <= 24; ++k) {
        zone = static_cast<int16_t>(12 - k < 0 ? 12 - k + 24 : 12 - k);
        g.Clear();
        text.Clear();
        g.Box(frame.left, frame.top, frame.right, frame.bottom, zoneAttribute);
        text.SetColour(15, 0);
        text.Locate(1, 1);
        text.Print(Format("& ##", {"FINDING TIME ZONE GRAPHICALLY:  ZONE", double(zone)}));
        DrawZoneBlock(g, reader);
        g.FloodFill(HoursToX(static_cast<float>(k)) - 2, frame.bottom - 2, zoneAttribute, zoneAttribute);
        for (const FillPoint& p : extraFillPoints)
            if (p.zone == zone) g.FloodFill(LongitudeToX(p.lonDeg), LatitudeToY(p.latDeg), zoneAttribute, zoneAttribute);
        if (g.Pixel(observer.x, observer.y) == zoneAttribute) {
            state.zone = zone;
            g.Clear();
            machine.SetMode(ScreenMode::Text25);
            return;
        }
        if (machine.Clock().ClockSource() == PcClock::Source::System) machine.Sleep(zonePauseSeconds);
    }
    state.zone = zone;
}
