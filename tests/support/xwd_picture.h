// A picture of an X screen as xwd writes it, read into 0xRRGGBB pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// xwd's ZPixmap output (24 or 32 bits a pixel, least significant byte
// first, as Xvfb's); an empty picture for anything else.
ScreenPicture ParseXwd(const std::string& bytes);
