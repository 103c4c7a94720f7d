// Zone outlines drawn, filled and tested one after another, so that the
// user sees the zones pass until the observer's one is found.
#include "vga/zone_finder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "astro/numeric.h"
#include "core/program_state.h"
#include "core/zone_seeds.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "vga/projection.h"

namespace {
constexpr int ZoneAttribute = 3;
constexpr float EndOfPolyline = 8888, EndOfBlock = 9999;
// The shipped outlines of the 24 zones take 137 KB; a file of many times that
// is not an outline file.
constexpr size_t MaxZoneOutlineFileBytes = 4 * 1024 * 1024;
// A short pause after each zone on a running clock, so that the zones can be
// watched passing; scripted runs on the virtual clock see the finder as one step.
constexpr double ZonePauseSeconds = 0.06;

// Besides the shared ones, a part of zone 1 that these outlines cut off.
constexpr ZoneSeed OwnSeed{1, 15, 78};

void FillAt(Graphics& g, const ZoneSeed& seed) {
    g.FloodFill(LongitudeToX(seed.longitudeDeg), LatitudeToY(seed.latitudeDeg), ZoneAttribute, ZoneAttribute);
}

// One block of the outline file: polylines up to the end-of-block marker.
void DrawZoneBlock(Graphics& g, SequentialReader& reader) {
    auto next = [&reader](float& x, float& y) {
        const float lon = reader.ReadSingle(), lat = reader.ReadSingle();
        if (lon == EndOfBlock && lat == EndOfBlock) return EndOfBlock;
        if (lon == EndOfPolyline && lat == EndOfPolyline) return EndOfPolyline;
        x = LongitudeToX(WrappedLongitude(lon));
        y = LatitudeToY(lat);
        return 0.0f;
    };
    for (;;) {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (next(x1, y1) == EndOfBlock) return;  // tolerates an empty block
        next(x2, y2);
        g.Line(x1, y1, x2, y2, ZoneAttribute);
        for (;;) {
            float x = 0, y = 0;
            const float marker = next(x, y);
            if (marker == EndOfBlock) return;
            if (marker == EndOfPolyline) break;
            g.LineFromPen(x, y, ZoneAttribute);
        }
    }
}
}  // namespace

ZonePixel ZoneTestPixel(float latitudeDeg, float longitudeDeg) {
    const int x = LongitudeToX(WrappedLongitude(longitudeDeg));
    const int y = LatitudeToY(latitudeDeg);
    return ZonePixel{static_cast<int16_t>(std::clamp(x, 64, 638)), static_cast<int16_t>(std::clamp(y, 48, 445))};
}

void FindZoneGraphically(Machine& machine, ObserverAndZone& observer) {
    machine.SetMode(ScreenMode::Vga);
    const MapFrame frame = ComputeMapFrame();
    Graphics& g = machine.Draw();
    TextScreen& text = machine.Text();
    SequentialReader reader(machine.Files(), "V30TZDET.DAT", MaxZoneOutlineFileBytes);
    const ZonePixel observerPixel = ZoneTestPixel(observer.latitude.decimal, observer.longitude.decimal);
    int16_t zone = 12;
    for (int k = 1; k <= 24; ++k) {
        zone = static_cast<int16_t>(12 - k < 0 ? 12 - k + 24 : 12 - k);
        g.Clear();
        text.Clear();
        g.Box(frame.left, frame.top, frame.right, frame.bottom, ZoneAttribute);
        text.SetColour(15, 0);
        text.Locate(1, 1);
        text.Print(Format("& ##", {"FINDING TIME ZONE GRAPHICALLY:  ZONE", double(zone)}));
        DrawZoneBlock(g, reader);
        g.FloodFill(HoursToX(static_cast<float>(k)) - 2, frame.bottom - 2, ZoneAttribute, ZoneAttribute);
        for (const ZoneSeed& seed : SharedZoneSeeds())
            if (seed.zone == zone) FillAt(g, seed);
        if (OwnSeed.zone == zone) FillAt(g, OwnSeed);
        if (g.Pixel(observerPixel.x, observerPixel.y) == ZoneAttribute) {
            observer.zone = zone;
            g.Clear();
            machine.SetMode(ScreenMode::Text25);
            return;
        }
        if (machine.Clock().ClockSource() == PcClock::Source::System) machine.Sleep(ZonePauseSeconds);
    }
    observer.zone = zone;
}
