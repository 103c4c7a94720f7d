// Colour sequences for the terminal display, and the nearest palette colour.
#include "platform/displays/terminal_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// A colour in OKLab (Ottosson 2020): L lightness 0-1, a green-red, b
// blue-yellow, and its chroma (the length of a, b).
struct Lab {
    double lightness = 0, a = 0, b = 0, chroma = 0;
};

double LinearChannel(uint32_t channel8) {
    const double c = channel8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab LabOf(uint32_t rgb) {
    const double r = LinearChannel(rgb >> 16), g = LinearChannel((rgb >> 8) & 0xFF), b = LinearChannel(rgb & 0xFF);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double greenRed = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double blueYellow = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s, greenRed, blueYellow, std::hypot(greenRed, blueYellow)};
}

// The squared OKLab distance with its chroma and hue parts weighted: a
// change of colourfulness counts 2.5 times a change of lightness, a turn of
// hue twice (so their squares 6.25 and 4 times). So a dim coloured pixel goes
// to a brighter colour of its own hue rather than to a grey (dark land keeps
// its tints where the colour cube has nothing as dark), and a grey stays grey.
constexpr double ChromaWeight = 6.25, HueWeight = 4.0;

double Distance(const Lab& wanted, const Lab& shown) {
    const double dl = wanted.lightness - shown.lightness, da = wanted.a - shown.a, db = wanted.b - shown.b;
    const double dc = wanted.chroma - shown.chroma;
    const double hueSquared = std::max(0.0, da * da + db * db - dc * dc);
    return dl * dl + ChromaWeight * dc * dc + HueWeight * hueSquared;
}

// The standard 16 colours of the PC, which the Linux console shows, in the
// terminal's order (SGR 30-37, then the bright ones, 90-97).
constexpr uint32_t Standard16[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
                                     0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// The channel levels of the 6 x 6 x 6 colour cube (indices 16-231).
constexpr int CubeLevels[6] = {0, 95, 135, 175, 215, 255};

// The colours of palette indices 0-255: the standard 16, the cube, the grey
// ramp (232-255: levels 8, 18, ..., 238).
const std::array<uint32_t, 256>& PaletteRgb() {
    static const std::array<uint32_t, 256> palette = [] {
        std::array<uint32_t, 256> rgb{};
        for (int i = 0; i < 16; ++i) rgb[i] = Standard16[i];
        for (int i = 0; i < 216; ++i) {
            const uint32_t r = CubeLevels[i / 36], g = CubeLevels[i / 6 % 6], b = CubeLevels[i % 6];
            rgb[16 + i] = r << 16 | g << 8 | b;
        }
        for (uint32_t i = 0; i < 24; ++i) {
            const uint32_t level = 8 + 10 * i;
            rgb[232 + i] = level << 16 | level << 8 | level;
        }
        return rgb;
    }();
    return palette;
}

// The same in OKLab.
const std::array<Lab, 256>& PaletteLab() {
    static const std::array<Lab, 256> palette = [] {
        std::array<Lab, 256> lab{};
        for (size_t i = 0; i < lab.size(); ++i) lab[i] = LabOf(PaletteRgb()[i]);
        return lab;
    }();
    return palette;
}

int NearestOf(uint32_t rgb, int first, int end) {
    const Lab wanted = LabOf(rgb);
    const std::span<const Lab> palette = PaletteLab();
    int best = first;
    double bestDistance = Distance(wanted, palette[first]);
    for (int i = first + 1; i < end; ++i)
        if (const double d = Distance(wanted, palette[i]); d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    return best;
}

// Light as it mixes on the screen: linear sRGB channels, 0-1.
struct Linear {
    double red = 0, green = 0, blue = 0;
};

Linear LinearOf(uint32_t rgb) { return {LinearChannel(rgb >> 16), LinearChannel((rgb >> 8) & 0xFF), LinearChannel(rgb & 0xFF)}; }

uint32_t Channel8Of(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<uint32_t>(std::lround(255 * encoded));
}

// How far (OKLab lightness) the nearest entry may be from a colour before
// pixels of a second entry are mixed in: an area a little off looks calmer
// whole than speckled.
constexpr double MaxLightnessError = 0.07;

// The 4 x 4 ordered-dithering matrix (Bayer): the thresholds 0-15 of the pixels of each 4 x 4 square.
constexpr int Bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Beyond this many colours the mixes found are forgotten (a palette change makes new averages).
constexpr size_t MaxMixes = 1 << 16;

}  // namespace

int NearestIndex(uint32_t rgb, ColourDepth depth) {
    switch (depth) {
    case ColourDepth::Palette8: return NearestOf(rgb, 0, 8);
    case ColourDepth::Palette16: return NearestOf(rgb, 0, 16);
    default: return NearestOf(rgb, 16, 256);
    }
}

// Where the nearest entry is too light or too dark, the second entry is the
// nearest to the colour mirrored through it from the first (in linear
// light); its share is where the colour lies between the two.
PaletteMix MixOf(uint32_t rgb, ColourDepth depth) {
    const int nearest = NearestIndex(rgb, depth);
    if (std::fabs(LabOf(rgb).lightness - PaletteLab()[static_cast<size_t>(nearest)].lightness) <= MaxLightnessError)
        return {nearest, nearest, 0};
    const Linear wanted = LinearOf(rgb), first = LinearOf(PaletteRgb()[static_cast<size_t>(nearest)]);
    const uint32_t mirrored = Channel8Of(2 * wanted.red - first.red) << 16 | Channel8Of(2 * wanted.green - first.green) << 8 |
                              Channel8Of(2 * wanted.blue - first.blue);
    const int other = NearestIndex(mirrored, depth);
    if (other == nearest) return {nearest, nearest, 0};
    const Linear second = LinearOf(PaletteRgb()[static_cast<size_t>(other)]);
    const double dr = second.red - first.red, dg = second.green - first.green, db = second.blue - first.blue;
    const double along = (wanted.red - first.red) * dr + (wanted.green - first.green) * dg + (wanted.blue - first.blue) * db;
    const double share = std::clamp(along / (dr * dr + dg * dg + db * db), 0.0, 1.0);
    return {nearest, other, static_cast<int>(std::lround(16 * share))};
}

const PaletteMix& TerminalColours::Mix(uint32_t rgb) {
    if (const auto found = m_mixes.find(rgb); found != m_mixes.end()) return found->second;
    if (m_mixes.size() >= MaxMixes) m_mixes.clear();
    return m_mixes.emplace(rgb, MixOf(rgb, m_depth)).first->second;
}

TerminalColour TerminalColours::OfPixel(uint32_t rgb, int x, int y) {
    if (m_depth == ColourDepth::TrueColour) return {rgb};
    const PaletteMix& mix = Mix(rgb);
    return {static_cast<uint32_t>(Bayer4[y & 3][x & 3] < mix.otherSixteenths ? mix.other : mix.nearest)};
}

TerminalColour TerminalColours::OfCharacter(uint32_t rgb) {
    if (m_depth == ColourDepth::TrueColour) return {rgb};
    return {static_cast<uint32_t>(Mix(rgb).nearest)};
}

std::string TerminalColours::Sequence(TerminalColour colour, ColourPlane plane) const {
    const int sgr = plane == ColourPlane::Foreground ? 38 : 48;
    const uint32_t value = colour.value;
    if (m_depth == ColourDepth::TrueColour)
        return "\x1b[" + std::to_string(sgr) + ";2;" + std::to_string(value >> 16) + ";" + std::to_string((value >> 8) & 0xFF) +
               ";" + std::to_string(value & 0xFF) + "m";
    if (m_depth == ColourDepth::Palette256) return "\x1b[" + std::to_string(sgr) + ";5;" + std::to_string(value) + "m";
    // 30-37 and 40-47; the bright ones 90-97 and 100-107.
    const uint32_t code = (value < 8 ? sgr - 8 : sgr + 52) + value % 8;
    return "\x1b[" + std::to_string(code) + "m";
}
