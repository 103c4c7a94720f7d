// Colours for a terminal: 24-bit where the terminal says it has them
// (COLORTERM=truecolor or 24bit), otherwise the nearest of the 256-colour
// palette that xterm-style terminals and tmux/screen understand.
#pragma once
#include <cstdint>
#include <string>

enum class ColourDepth {
    TrueColour,
    Palette256
};

// From the value of COLORTERM (null when unset).
ColourDepth ColourDepthOf(const char* colorTerm);

// The palette index (16-255, the 6 x 6 x 6 cube and the grey ramp) nearest to 0xRRGGBB.
int Nearest256(uint32_t rgb);

// The SGR sequence that sets the foreground or background to 0xRRGGBB.
std::string ForegroundSequence(uint32_t rgb, ColourDepth depth);
std::string BackgroundSequence(uint32_t rgb, ColourDepth depth);
