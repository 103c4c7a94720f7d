// Colour sequences for the terminal display, and the 256-colour fallback.
#include "platform/displays/terminal_colour.h"

#include <cstdlib>
#include <string_view>

namespace {

// The channel levels of xterm's 6 x 6 x 6 colour cube (indices 16-231).
constexpr int CubeLevels[6] = {0, 95, 135, 175, 215, 255};

int SquaredDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

// The nearest cube level's index for one channel.
int NearestCubeStep(int channel) {
    // On a tie the lower level stays: 115 is 20 away from both 95 and 135, and gives index 1.
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(CubeLevels[i] - channel) < std::abs(CubeLevels[best] - channel)) best = i;
    return best;
}

// The red part is not masked, so the top byte of rgb must be zero.
std::string Sequence(uint32_t rgb, ColourDepth depth, int plane) {
    if (depth == ColourDepth::Palette256) return "\x1b[" + std::to_string(plane) + ";5;" + std::to_string(Nearest256(rgb)) + "m";
    return "\x1b[" + std::to_string(plane) + ";2;" + std::to_string(rgb >> 16) + ";" + std::to_string((rgb >> 8) & 0xFF) +
           ";" + std::to_string(rgb & 0xFF) + "m";
}

}  // namespace

ColourDepth ColourDepthOf(const char* colorTerm) {
    const std::string_view value = colorTerm ? colorTerm : "";
    // The comparison is exact, case included; null and other values give the palette.
    return value == "truecolor" || value == "24bit" ? ColourDepth::TrueColour : ColourDepth::Palette256;
}

int Nearest256(uint32_t rgb) {
    const int r = static_cast<int>(rgb >> 16), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb & 0xFF);
    const int cr = NearestCubeStep(r), cg = NearestCubeStep(g), cb = NearestCubeStep(b);
    // 0xFF8700 has the steps 5, 2 and 0, which gives 16 + 180 + 12 = 208.
    const int cube = 16 + 36 * cr + 6 * cg + cb;
    const int cubeDistance = SquaredDistance(r, g, b, CubeLevels[cr], CubeLevels[cg], CubeLevels[cb]);
    // The grey ramp (232-255): levels 8, 18, ..., 238.
    const int average = (r + g + b) / 3;
    // Adding 5 rounds to the nearest step: an average of 100 gives step 9, level 98. The bounds
    // keep the step within 0 to 23.
    const int step = average < 8 ? 0 : (average > 238 ? 23 : (average - 8 + 5) / 10);
    const int level = 8 + 10 * step;
    const int greyDistance = SquaredDistance(r, g, b, level, level, level);
    // A tie goes to the cube. 0x808080 is off by 147 from cube level 135 but matches grey level
    // 128 exactly, so it becomes 232 + 12 = 244.
    return greyDistance < cubeDistance ? 232 + step : cube;
}

std::string ForegroundSequence(uint32_t rgb, ColourDepth depth) { return Sequence(rgb, depth, 38); }
std::string BackgroundSequence(uint32_t rgb, ColourDepth depth) { return Sequence(rgb, depth, 48); }
