#include "platform/displays/terminal_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 0xRRGGBB of palette index 16-255 as every 256-colour terminal has it.
uint32_t Rgb256(int index) {
    constexpr uint32_t levels[6] = {0, 95, 135, 175, 215, 255};
    if (index >= 232) {
        const uint32_t grey = 8 + 10 * static_cast<uint32_t>(index - 232);
        return grey << 16 | grey << 8 | grey;
    }
    const int cube = index - 16;
    return levels[cube / 36] << 16 | levels[cube / 6 % 6] << 8 | levels[cube % 6];
}

// The PC's 16 colours, in the terminal's order (SGR 30-37, 90-97).
constexpr uint32_t Standard16[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
                                     0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

// The hue of 0xRRGGBB in degrees (0 red, 120 green, 240 blue); -1 for a grey.
double HueDeg(uint32_t rgb) {
    const double r = rgb >> 16, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high == low) return -1;
    double hue = high == r ? (g - b) / (high - low) : (high == g ? 2 + (b - r) / (high - low) : 4 + (r - g) / (high - low));
    return std::fmod(60 * hue + 360, 360);
}

double HueApartDeg(double a, double b) {
    const double apart = std::fabs(a - b);
    return std::min(apart, 360 - apart);
}

}  // namespace

TEST(TerminalColour, EachPaletteColourIsItsOwnNearest) {
    for (int index = 16; index < 256; ++index) EXPECT_EQ(NearestIndex(Rgb256(index), ColourDepth::Palette256), index) << index;
    for (int index = 0; index < 16; ++index) EXPECT_EQ(NearestIndex(Standard16[index], ColourDepth::Palette16), index) << index;
    for (int index = 0; index < 8; ++index) EXPECT_EQ(NearestIndex(Standard16[index], ColourDepth::Palette8), index) << index;
    // Bright colours where only eight are: within the eight.
    for (uint32_t rgb : Standard16) EXPECT_LT(NearestIndex(rgb, ColourDepth::Palette8), 8) << std::hex << rgb;
}

// The map's sea and land on the night side at the default brightness: most
// are darker than any coloured entry of the cube, and must keep their hue
// rather than fall to the grey ramp.
TEST(TerminalColour, DimColoursKeepTheirHueIn256Colours) {
    const uint32_t nightSide[] = {0x000061, 0x003000, 0x303800, 0x452000, 0x590000, 0x38001C};
    for (uint32_t rgb : nightSide) {
        const int index = NearestIndex(rgb, ColourDepth::Palette256);
        const double hue = HueDeg(Rgb256(index));
        EXPECT_GE(hue, 0) << std::hex << rgb << " became grey " << std::dec << index;
        EXPECT_LE(HueApartDeg(hue, HueDeg(rgb)), 30) << std::hex << rgb << " became " << std::dec << index;
    }
}

TEST(TerminalColour, GreysStayGrey) {
    for (const int depth : {0, 1, 2})
        for (uint32_t level = 0; level < 256; level += 17) {
            const ColourDepth palette = depth == 0 ? ColourDepth::Palette256 : (depth == 1 ? ColourDepth::Palette16 : ColourDepth::Palette8);
            const int index = NearestIndex(level * 0x010101, palette);
            const uint32_t shown = palette == ColourDepth::Palette256 ? Rgb256(index) : Standard16[index];
            EXPECT_EQ(HueDeg(shown), -1) << "depth " << depth << " level " << level << " became " << index;
        }
}

TEST(TerminalColour, WritesTheSequenceOfEachDepth) {
    struct Case {
        uint32_t rgb;
        ColourDepth depth;
        const char* foreground;
        const char* background;
    };
    // clang-format off
    const Case cases[] = {
        {0xFFFF55, ColourDepth::TrueColour, "\x1b[38;2;255;255;85m", "\x1b[48;2;255;255;85m"},
        {0x0000AA, ColourDepth::TrueColour, "\x1b[38;2;0;0;170m", "\x1b[48;2;0;0;170m"},
        {0xFFFF5F, ColourDepth::Palette256, "\x1b[38;5;227m", "\x1b[48;5;227m"},
        {0x0000AF, ColourDepth::Palette256, "\x1b[38;5;19m", "\x1b[48;5;19m"},
        {0xAA5500, ColourDepth::Palette16, "\x1b[33m", "\x1b[43m"},
        {0xFFFF55, ColourDepth::Palette16, "\x1b[93m", "\x1b[103m"},
        {0x0000AA, ColourDepth::Palette16, "\x1b[34m", "\x1b[44m"},
        {0xFFFFFF, ColourDepth::Palette16, "\x1b[97m", "\x1b[107m"},
        {0x000000, ColourDepth::Palette8, "\x1b[30m", "\x1b[40m"},
        {0xAAAAAA, ColourDepth::Palette8, "\x1b[37m", "\x1b[47m"},
    };
    // clang-format on
    for (const Case& c : cases) {
        TerminalColours colours(c.depth);
        const TerminalColour shown = colours.OfCharacter(c.rgb);
        EXPECT_EQ(colours.Sequence(shown, ColourPlane::Foreground), c.foreground) << std::hex << c.rgb;
        EXPECT_EQ(colours.Sequence(shown, ColourPlane::Background), c.background) << std::hex << c.rgb;
    }
}

namespace {

double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of 0xRRGGBB (linear light, 0-1).
double Luminance(uint32_t rgb) { return 0.2126 * Linear(rgb >> 16) + 0.7152 * Linear((rgb >> 8) & 0xFF) + 0.0722 * Linear(rgb & 0xFF); }

uint32_t RgbOf(int index, ColourDepth depth) { return depth == ColourDepth::Palette256 ? Rgb256(index) : Standard16[index]; }

}  // namespace

// An area of one colour, shown pixel by pixel, keeps the colour's lightness
// where the palette's nearest entry alone would not; the palette's own
// colours, and characters, are shown as they are.
TEST(TerminalColour, DithersAPicturesPixelsToKeepTheLightnessOfAnArea) {
    struct Case {
        uint32_t rgb;
        ColourDepth depth;
    };
    const Case cases[] = {
        {0x003000, ColourDepth::Palette256},  // the night side's land, sea and a tint
        {0x000061, ColourDepth::Palette16},   // ... in 16 colours
        {0x303800, ColourDepth::Palette256},
        {0x003000, ColourDepth::Palette16},
        {0x005500, ColourDepth::Palette8},  // the day side's land in 8 colours
        {0x808080, ColourDepth::Palette8},  // a mid grey between black and light grey
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.rgb << std::dec << " in depth " << static_cast<int>(c.depth));
        TerminalColours colours(c.depth);
        double area = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) area += Luminance(RgbOf(static_cast<int>(colours.OfPixel(c.rgb, x + 8, y + 4).value), c.depth)) / 16;
        const double wanted = Luminance(c.rgb);
        const double nearestAlone = Luminance(RgbOf(NearestIndex(c.rgb, c.depth), c.depth));
        EXPECT_LT(std::fabs(area - wanted), 0.5 * std::fabs(nearestAlone - wanted)) << area << " for " << wanted;
        // A character has one colour: the nearest, wherever it stands.
        EXPECT_EQ(colours.OfCharacter(c.rgb).value, static_cast<uint32_t>(NearestIndex(c.rgb, c.depth)));
    }
    for (int index = 16; index < 256; ++index) EXPECT_EQ(MixOf(Rgb256(index), ColourDepth::Palette256).otherSixteenths, 0) << index;
    for (int index = 0; index < 16; ++index) EXPECT_EQ(MixOf(Standard16[index], ColourDepth::Palette16).otherSixteenths, 0) << index;
}
