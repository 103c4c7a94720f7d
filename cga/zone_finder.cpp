// The finder draws on the screen itself, one zone's outline at a time, so a
// fill can never leak into a neighbour's; outline pixels count as inside, so
// a position on a boundary belongs to the first of its two zones tried.
#include "cga/zone_finder.h"

#include "astro/numeric.h"
#include "cga/cga_projection.h"
#include "cga/stroke_font.h"
#include "cga/zone_outlines.h"
#include "core/program_state.h"
#include "core/zone_seeds.h"
#include "platform/dos/format.h"
#include "platform/dos/memory_image.h"
#include "platform/machine.h"

namespace {

// How long each tried zone stays on the screen, so the user can follow.
constexpr double ZoneShownSeconds = 0.05;
constexpr int OutlineColour = 3;
// Besides the shared ones, the east side of zone 10 across the date line.
constexpr ZoneSeed OwnSeed{10, 178, 54};

void PlotPoint(Graphics& graphics, OutlinePair p, bool first) {
    const float x = CgaLongitudeToX(WrappedLongitude(p.longitudeDeg)), y = CgaLatitudeToY(p.latitudeDeg);
    if (first)
        graphics.MovePen(x, y);
    else
        graphics.LineFromPen(x, y, OutlineColour);
}

// Draws the polylines of one outline up to its end marker.
void DrawOutline(Graphics& graphics, OutlineReader& table) {
    for (;;) {
        PlotPoint(graphics, table.Next(), true);
        PlotPoint(graphics, table.Next(), false);
        OutlinePair p = table.Next();
        while (p != EndOfPolyline && p != EndOfOutline) {
            PlotPoint(graphics, p, false);
            p = table.Next();
        }
        if (p == EndOfOutline) return;
    }
}

void FillAt(Graphics& graphics, const ZoneSeed& seed) {
    graphics.FloodFill(CgaLongitudeToX(seed.longitudeDeg), CgaLatitudeToY(seed.latitudeDeg), OutlineColour, OutlineColour);
}

}  // namespace

void FindCgaZoneGraphically(Machine& machine, ObserverAndZone& observer) {
    OutlineReader table;
    machine.SetMode(ScreenMode::Cga);
    Graphics& graphics = machine.Draw();
    // Beyond the frame every zone's fill would miss the position.
    const float latitude = ClampToCgaFrame(observer.latitude.decimal);
    const float longitude = WrappedLongitude(observer.longitude.decimal);
    for (int k = 1; k <= 24; ++k) {
        observer.zone = static_cast<float>(k <= 12 ? 12 - k : 36 - k);
        graphics.Clear();
        machine.Text().Clear();
        graphics.Box(CgaFrameLeft, CgaFrameTop, 319, CgaFrameBottom, OutlineColour);
        machine.Text().PrintLine(Format("& ##", {std::string("FINDING TIME ZONE GRAPHICALLY:  ZONE"), observer.zone}));
        DrawOutline(graphics, table);
        graphics.FloodFill(CgaHoursToX(static_cast<float>(k)) - 2, 184, OutlineColour, OutlineColour);
        for (const ZoneSeed& seed : SharedZoneSeeds())
            if (seed.zone == static_cast<int>(observer.zone)) FillAt(graphics, seed);
        if (OwnSeed.zone == static_cast<int>(observer.zone)) FillAt(graphics, OwnSeed);
        machine.Sleep(ZoneShownSeconds);
        if (graphics.Pixel(CgaLongitudeToX(longitude), CgaLatitudeToY(latitude)) == OutlineColour) {
            graphics.Clear();
            machine.SetMode(ScreenMode::Text25);
            return;
        }
    }
}

void ShowCgaZoneMap(Machine& machine) {
    machine.SetMode(ScreenMode::Cga);
    Graphics& graphics = machine.Draw();
    LoadMemoryImage(graphics, machine.Files(), "MAPC30.DAT");
    // Turned by 174 columns: source column c to c - 115 from 145 on, else to c + 174.
    ImageBuffer west, east;
    graphics.GetRect(30, 0, 144, 199, west);
    graphics.GetRect(145, 0, 318, 199, east);
    graphics.Clear();
    graphics.PutRect(east, 30, 0, PutMode::Xor);
    graphics.PutRect(west, 204, 0, PutMode::Xor);
    graphics.Box(29, 17, 319, 187, 2);

    StrokeWriter w(graphics, 3);
    for (int i = 26; i >= 3; --i) {
        const int x = static_cast<int>(CgaLongitudeToX(static_cast<float>(15 * i - 210)));
        const int n = i - 24 < 0 ? i : i - 24;
        w.MoveTo(x + 3, 15);
        w.Digit(n / 10, DigitsTo2);
        w.MoveTo(x + 7, 15);
        w.Digit(n % 10, AllDigits);
    }
    graphics.SetPixel(100, 199, 3);
    for (std::string_view word : {"PRESS", "ANY", "KEY", "TO", "RETURN", "TO", "GLOBEVIGIL"}) {
        w.Text(word);
        w.Gap(3);
    }
    machine.WaitKey();
}
