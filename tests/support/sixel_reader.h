// Reads back what a program sends a sixel terminal: the images and where the
// cursor stood for each, painted on a canvas of the terminal's pixels, so a
// test sees the picture the terminal would show.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Pixels 0xRRGGBB; Unpainted where nothing was drawn.
struct TerminalCanvas {
    static constexpr uint32_t Unpainted = 0xFF000000;
    int width = 0, height = 0;
    int cellWidth = 1, cellHeight = 1;
    std::vector<uint32_t> pixels;
    TerminalCanvas(int columns, int rows, int cellWidthPixels, int cellHeightPixels);
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// One image as the terminal placed it: its top left cell (from 1) and size in pixels.
struct PaintedImage {
    int row = 0, column = 0, width = 0, height = 0;
};

// Paints each sixel image in bytes at the cell the last cursor address
// ("ESC [ row ; column H") before it named; colours come back from their
// percentages as a terminal rounds them. Any other byte outside an image is
// ignored. Returns the images in the order they came.
std::vector<PaintedImage> PaintSixels(std::string_view bytes, TerminalCanvas& canvas);
