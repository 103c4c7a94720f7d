// Colours for a terminal: 24-bit where it has them, otherwise from its
// palette (the 240 fixed colours of a 256-colour terminal, or its standard
// 16 or 8): the nearest by a perceptual distance that keeps hue, mixed with
// a second one where a picture's pixels are darker or lighter than that.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

enum class ColourDepth {
    TrueColour,
    Palette256,
    Palette16,
    Palette8
};

// The palette index nearest to 0xRRGGBB: 16-255 (the 6 x 6 x 6 cube and the
// grey ramp, whose colours every 256-colour terminal shares) for Palette256,
// 0-15 or 0-7 in the terminal's own order (black, red, green, yellow, blue,
// magenta, cyan, white, then the bright ones) for Palette16 and Palette8.
// Not used for TrueColour.
int NearestIndex(uint32_t rgb, ColourDepth depth);

// How a palette shows a colour over an area: its nearest entry and, where
// that is too light or too dark, a second one on the colour's far side that a share of the
// area's pixels show (ordered dithering), so that the area keeps its
// lightness. The night side's land, darker than any coloured entry of the
// cube, so shows its hue in a few pixels among black ones.
struct PaletteMix {
    int nearest = 0, other = 0;
    int otherSixteenths = 0;  // of every 16 pixels, how many show other
};
PaletteMix MixOf(uint32_t rgb, ColourDepth depth);

// A colour as the terminal is told it: 0xRRGGBB in 24-bit colour, else a palette index.
struct TerminalColour {
    uint32_t value = 0;
    bool operator==(const TerminalColour&) const = default;
};

enum class ColourPlane {
    Foreground,
    Background
};

// The colours a terminal of one depth is told, each colour's mix found once.
class TerminalColours {
public:
    explicit TerminalColours(ColourDepth depth) : m_depth(depth) {}
    // What shows 0xRRGGBB as a pixel of the picture at column x and pixel
    // row y (two a row of cells): dithered where the palette has nothing near.
    TerminalColour OfPixel(uint32_t rgb, int x, int y);
    // What shows it in a character: the nearest, the same everywhere.
    TerminalColour OfCharacter(uint32_t rgb);
    // The SGR sequence that sets the foreground or background to it.
    std::string Sequence(TerminalColour colour, ColourPlane plane) const;

private:
    const PaletteMix& Mix(uint32_t rgb);

    ColourDepth m_depth;
    std::unordered_map<uint32_t, PaletteMix> m_mixes;
};
