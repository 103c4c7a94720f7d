// Zone outlines drawn, filled and tested one after another, so that the
// user sees the zones pass until the observer's one is found; then the
// areas whose standard offset is not a whole hour, the same way.
#include "vga/zone_finder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "astro/numeric.h"
#include "core/entry_limits.h"
#include "core/program_state.h"
#include "core/zone_seeds.h"
#include "platform/devices/program_error.h"
#include "platform/dos/format.h"
#include "platform/machine.h"
#include "vga/projection.h"

namespace {
constexpr int ZoneAttribute = 3;
constexpr float EndOfPolyline = 8888, EndOfBlock = 9999;
// The shipped outlines of the 24 zones take 137 KB; a file of many times that
// is not an outline file.
constexpr size_t MaxZoneOutlineFileBytes = 4 * 1024 * 1024;
// Part-hour zones fall on quarter hours: at most 96 blocks, each of them
// one zone.
constexpr int MaxPartHourBlocks = 96;
// A short pause after each zone on a running clock, so that the zones can be
// watched passing; scripted runs on the virtual clock see the finder as one step.
constexpr double ZonePauseSeconds = 0.06;

// Besides the shared ones, a part of zone 1 that these outlines cut off.
constexpr ZoneSeed OwnSeed{1, 15, 78};

void FillAt(Graphics& g, float longitudeDeg, float latitudeDeg) {
    g.FloodFill(LongitudeToX(longitudeDeg), LatitudeToY(latitudeDeg), ZoneAttribute, ZoneAttribute);
}

// A cleared screen with the map frame and the caption of the zone tried.
void ShowZonePass(Machine& machine, const MapFrame& frame, const std::string& caption) {
    Graphics& g = machine.Draw();
    TextScreen& text = machine.Text();
    g.Clear();
    text.Clear();
    g.Box(frame.left, frame.top, frame.right, frame.bottom, ZoneAttribute);
    text.SetColour(15, 0);
    text.Locate(1, 1);
    text.Print(caption);
}

// A short pause after each zone tried, the one found included, on a running
// clock only.
void PauseAfterPass(Machine& machine) {
    if (machine.Clock().ClockSource() == PcClock::Source::System) machine.Sleep(ZonePauseSeconds);
}

// One block of an outline file: polylines up to the end-of-block marker.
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
// The part-hour zone (hours west, fraction kept) whose area in V30TZFR.DAT
// covers the pixel, or the whole-hour zone found when none does. Each block:
// the zone and its number of fill points, the fill points, the outline.
float PartHourZone(Machine& machine, const MapFrame& frame, ZonePixel pixel, float wholeZone) {
    Graphics& g = machine.Draw();
    SequentialReader reader(machine.Files(), "V30TZFR.DAT", MaxZoneOutlineFileBytes);
    for (int block = 1; !reader.AtEnd(); ++block) {
        const float zone = reader.ReadSingle();
        const int16_t fillPoints = reader.ReadInteger();
        if (block > MaxPartHourBlocks || !IsAcceptedZone(zone) || fillPoints < 0)
            throw ProgramError(reader.Name() + ": line " + std::to_string(reader.ItemLine()) +
                               ": not a part-hour zone block");
        std::vector<std::pair<float, float>> seeds;  // longitude west, latitude
        for (int i = 0; i < fillPoints; ++i) {
            const float lon = reader.ReadSingle();
            seeds.emplace_back(WrappedLongitude(lon), reader.ReadSingle());
        }
        ShowZonePass(machine, frame, Format("& ##.##", {"FINDING TIME ZONE GRAPHICALLY:  ZONE", double(zone)}));
        DrawZoneBlock(g, reader);
        for (const auto& [lon, lat] : seeds) FillAt(g, lon, lat);
        PauseAfterPass(machine);
        if (g.Pixel(pixel.x, pixel.y) == ZoneAttribute) return zone;
    }
    return wholeZone;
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
    SequentialReader reader(machine.Files(), "V30TZDET.DAT", MaxZoneOutlineFileBytes);
    const ZonePixel observerPixel = ZoneTestPixel(observer.latitude.decimal, observer.longitude.decimal);
    int16_t zone = 12;
    for (int k = 1; k <= 24; ++k) {
        zone = static_cast<int16_t>(12 - k < 0 ? 12 - k + 24 : 12 - k);
        ShowZonePass(machine, frame, Format("& ##", {"FINDING TIME ZONE GRAPHICALLY:  ZONE", double(zone)}));
        DrawZoneBlock(g, reader);
        g.FloodFill(HoursToX(static_cast<float>(k)) - 2, frame.bottom - 2, ZoneAttribute, ZoneAttribute);
        for (const ZoneSeed& seed : SharedZoneSeeds())
            if (seed.zone == zone) FillAt(g, seed.longitudeDeg, seed.latitudeDeg);
        if (OwnSeed.zone == zone) FillAt(g, OwnSeed.longitudeDeg, OwnSeed.latitudeDeg);
        PauseAfterPass(machine);
        if (g.Pixel(observerPixel.x, observerPixel.y) == ZoneAttribute) {
            observer.zone = PartHourZone(machine, frame, observerPixel, zone);
            g.Clear();
            machine.SetMode(ScreenMode::Text25);
            return;
        }
    }
    observer.zone = zone;
}
