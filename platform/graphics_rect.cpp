// Rectangle copies of the screen into bounded buffers and their put-back,
// each pixel combined with the screen by OR, XOR or plain overwrite.
#include <algorithm>
#include <cassert>
#include <string>

#include "platform/graphics.h"
#include "platform/program_error.h"

int Graphics::RectWords(int width, int height) const {
    const bool cga = m_mode == ScreenMode::Cga;
    const int bitsPerPixel = cga ? 2 : 1, planes = cga ? 1 : 4;
    const long long rowBytes = (static_cast<long long>(width) * bitsPerPixel + 7) / 8;
    const long long bytes = 4 + rowBytes * planes * height;
    return static_cast<int>(std::min<long long>((bytes + 1) / 2, 1 << 30));
}

void Graphics::GetRect(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
    const int words = RectWords(width, height);
    if (buffer.capacityWords > 0 && words > buffer.capacityWords)
        throw ProgramError("rectangle copy: " + std::to_string(width) + " x " + std::to_string(height) +
                           " pixels need " + std::to_string(words) + " words, the buffer holds " +
                           std::to_string(buffer.capacityWords));
    buffer.width = width;
    buffer.height = height;
    buffer.pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            buffer.pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(Read(left + x, top + y));
}

void Graphics::PutRect(const ImageBuffer& buffer, int x, int y, PutMode mode) {
    assert(buffer.pixels.size() == static_cast<size_t>(buffer.width) * buffer.height);
    const int mask = ColourMask();
    // The part of the buffer that lands on the screen.
    const int firstRow = std::max(0, -y), endRow = std::min(buffer.height, Height() - y);
    const int firstColumn = std::max(0, -x), endColumn = std::min(buffer.width, Width() - x);
    for (int row = firstRow; row < endRow; ++row) {
        const int sy = y + row;
        for (int column = firstColumn; column < endColumn; ++column) {
            const int sx = x + column;
            const int source = buffer.pixels[static_cast<size_t>(row) * buffer.width + column] & mask;
            // OR and XOR with colour 0 leave the screen as it is.
            if (source == 0 && mode != PutMode::Overwrite) continue;
            switch (mode) {
            case PutMode::Or: Plot(sx, sy, Read(sx, sy) | source); break;
            case PutMode::Xor: Plot(sx, sy, Read(sx, sy) ^ source); break;
            case PutMode::Overwrite: Plot(sx, sy, source); break;
            }
        }
    }
}
