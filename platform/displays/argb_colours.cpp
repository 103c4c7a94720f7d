// The palette's colours for the pixel displays.
#include "platform/displays/argb_colours.h"

ArgbColours ArgbColoursOf(std::span<const Rgb666> palette) {
    ArgbColours colours{};
    for (size_t i = 0; i < palette.size() && i < colours.size(); ++i) colours[i] = Argb(palette[i]);
    return colours;
}
