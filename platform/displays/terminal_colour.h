// Colours for a terminal: 24-bit where it has them, otherwise the nearest of
// its palette (the 240 fixed colours of a 256-colour terminal, or its
// standard 16 or 8), chosen by a perceptual distance that keeps hue.
#pragma once
#include <cstdint>
#include <string>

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

// The SGR sequence that sets the foreground or background to 0xRRGGBB.
std::string ForegroundSequence(uint32_t rgb, ColourDepth depth);
std::string BackgroundSequence(uint32_t rgb, ColourDepth depth);
