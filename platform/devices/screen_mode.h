// The display modes of the virtual PC.
#pragma once

enum class ScreenMode {
    Text25,  // 80 x 25 text, 16 colours
    Text43,  // 80 x 43 text (almanac)
    Vga,     // 640 x 480, 16 attributes in four planes; text on an 80 x 30 grid of 8 x 16 cells
    Cga,     // 320 x 200, 4 colours; text on a 40 x 25 grid of 8 x 8 cells
};

constexpr bool IsTextMode(ScreenMode m) { return m == ScreenMode::Text25 || m == ScreenMode::Text43; }
