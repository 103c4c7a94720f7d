// Each Moon picture is a few lines given as offsets from its centre.
#include "cga/sky_symbols.h"

#include <array>

#include "cga/cga_projection.h"

namespace {

// Draws the Sun and Moon on the screen as a scratch surface and saves the result as the symbol
// layer. The Moon's age selects a band, the band a symbol, and the symbol a set of lines around a
// centre. The same symbol is drawn twice, at the Moon's hour and declination on the map and at a
// fixed place in the panel.
struct Offsets {
    int x1, y1, x2, y2;
};

// Only the first count lines are meant to be drawn; the unused slots hold zero offsets and would
// put a dot at the centre.
struct MoonPicture {
    std::array<Offsets, 6> lines;
    int count;
};

// Four edges around an unlit middle, where the other pictures fill the lit part.
constexpr MoonPicture NewPicture{{{{-2, -2, 1, -2}, {2, -1, 2, 2}, {1, 3, -2, 3}, {-3, 2, -3, -1}}}, 4};
constexpr MoonPicture GibbousPicture{
    {{{2, -1, 2, 2}, {1, -2, 1, 3}, {0, -2, 0, 3}, {-1, -2, -1, 3}, {-2, -1, -2, 2}}}, 5};

constexpr MoonPicture PictureOf(MoonSymbol symbol) {
    switch (symbol) {
    case MoonSymbol::WaningCrescent: return {{{{-1, -2, -2, -1}, {0, -2, -2, 0}, {-2, 1, 0, 3}, {-2, 2, -1, 3}}}, 4};
    case MoonSymbol::LastQuarter: return {{{{0, -2, 0, 3}, {-1, -2, -1, 3}, {-2, -1, -2, 2}}}, 3};
    case MoonSymbol::WaningGibbous:
    case MoonSymbol::WaxingGibbous: return GibbousPicture;
    case MoonSymbol::Full:
        return {{{{3, -1, 3, 2}, {2, -2, 2, 3}, {1, -2, 1, 3}, {0, -2, 0, 3}, {-1, -2, -1, 3}, {-2, -1, -2, 2}}}, 6};
    case MoonSymbol::FirstQuarter: return {{{{2, -1, 2, 2}, {1, -2, 1, 3}, {0, -2, 0, 3}}}, 3};
    case MoonSymbol::WaxingCrescent: return {{{{1, -2, 2, -1}, {0, -2, 2, 0}, {2, 1, 0, 3}, {2, 2, 1, 3}}}, 4};
    case MoonSymbol::New: break;
    }
    return NewPicture;
}

// The lower limits of the age bands, from the top.
struct AgeBand {
    float aboveDays;
    MoonSymbol symbol;
};
constexpr std::array<AgeBand, 8> AgeBands = {{{28.5f, MoonSymbol::New},
                                              {24.0f, MoonSymbol::WaningCrescent},
                                              {20.3f, MoonSymbol::LastQuarter},
                                              {16.6f, MoonSymbol::WaningGibbous},
                                              {12.9f, MoonSymbol::Full},
                                              {9.2f, MoonSymbol::WaxingGibbous},
                                              {5.5f, MoonSymbol::FirstQuarter},
                                              {1.0f, MoonSymbol::WaxingCrescent}}};

void DrawSunSymbol(Graphics& graphics, float x, float y) {
    graphics.Circle(x, y, 2, 3);
    // The circle has to be drawn first, as its colour 3 outline is what stops this fill.
    graphics.FloodFill(x, y, 3, 3);
    constexpr int rays[8][2] = {{-4, 0}, {4, 0}, {0, -4}, {0, 4}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3}};
    for (const auto& ray : rays) graphics.SetPixel(x + static_cast<float>(ray[0]), y + static_cast<float>(ray[1]), 3);
}

}  // namespace

MoonSymbol MoonSymbolFor(float ageDays) {
    for (const AgeBand& band : AgeBands)
        if (ageDays > band.aboveDays) return band.symbol;
    return MoonSymbol::New;
}

float MoonHour(const SolarPosition& sun, const MoonEphemeris& moon) {
    float m = static_cast<float>(12.0 - sun.equationOfTimeHours +
                                 static_cast<double>(moon.rightAscensionHours - sun.rightAscensionHours));
    // The order of the two tests matters: 23.5 becomes -0.5 here and the next test restores it to
    // 23.5, while 30 becomes 6.
    if (m > 23.0f) m -= 24.0f;
    if (m < 0.0f) m += 24.0f;
    return m;
}

void DrawMoonSymbol(Graphics& graphics, MoonSymbol symbol, float x, float y) {
    const MoonPicture picture = PictureOf(symbol);
    for (int i = 0; i < picture.count; ++i) {
        const Offsets& l = picture.lines[static_cast<size_t>(i)];
        graphics.Line(x + static_cast<float>(l.x1), y + static_cast<float>(l.y1), x + static_cast<float>(l.x2),
                      y + static_cast<float>(l.y2), 3);
    }
}

bool DrawSunMoonSymbols(Graphics& graphics, const SolarPosition& sun, const MoonEphemeris& moon, CgaMapImages& images) {
    // CopyScreen takes whatever is on the screen, so leftovers would end up in the layer.
    graphics.Clear();
    // The Sun crosses the meridian at mean hour 12 - E: with E = 0.25 the symbol stands at column
    // 171, three left of noon.
    DrawSunSymbol(graphics, CgaHoursToX(static_cast<float>(12.0 - sun.equationOfTimeHours)), CgaLatitudeToY(sun.declinationDeg));
    // Row 194 lies below the frame's bottom row 186, clear of the map.
    DrawSunSymbol(graphics, 50, 194);
    const float moonHour = MoonHour(sun, moon);
    const MoonSymbol symbol = MoonSymbolFor(moon.ageDays);
    DrawMoonSymbol(graphics, symbol, CgaHoursToX(moonHour), CgaLatitudeToY(moon.declinationDeg));
    DrawMoonSymbol(graphics, symbol, 195, 194);
    CopyScreen(graphics, images.symbolLayer);
    return moonHour > 12.0f;
}
