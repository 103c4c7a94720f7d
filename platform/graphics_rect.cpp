// Rectangle copies of the screen into bounded buffers and their put-back,
// each pixel combined with the screen by OR, XOR or plain overwrite.
#include <algorithm>
#include <cassert>
#include <string>

#include "platform/graphics.h"
#include "platform/program_error.h"
#include "platform/vga.h"

namespace {
constexpr int vgaRowBytes = Vga::Width / 8;

// The VGA planes read a byte at a time: the map turns a 576 x 413 band at
// every redraw, so the copy works on plane bytes rather than single pixels.
void GetVgaRect(const Vga& vga, int left, int top, ImageBuffer& buffer) {
    const auto& planes = vga.Planes();
    const int first = std::max(0, -left), last = std::min(buffer.width, Vga::Width - left);
    for (int y = 0; y < buffer.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= Vga::Height) continue;
        uint8_t* out = buffer.pixels.data() + static_cast<size_t>(y) * buffer.width;
        const int rowBase = sy * vgaRowBytes;
        int loaded = -1;
        uint8_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
        for (int x = first; x < last; ++x) {
            const int sx = left + x, offset = rowBase + (sx >> 3), bit = 7 - (sx & 7);
            if (offset != loaded) {
                loaded = offset;
                p0 = planes[0][offset], p1 = planes[1][offset], p2 = planes[2][offset], p3 = planes[3][offset];
            }
            out[x] = static_cast<uint8_t>(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) |
                                          (((p3 >> bit) & 1) << 3));
        }
    }
}

// Put-back a plane byte at a time through the Map Mask, which is restored afterwards.
void PutVgaRect(Vga& vga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const uint8_t savedMask = vga.MapMask();
    const auto& planes = vga.Planes();
    const int first = std::max(0, -x), last = std::min(buffer.width, Vga::Width - x);  // buffer columns
    for (int row = 0; row < buffer.height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= Vga::Height) continue;
        const uint8_t* in = buffer.pixels.data() + static_cast<size_t>(row) * buffer.width;
        for (int column = first; column < last;) {
            const int sx = x + column, offset = sy * vgaRowBytes + (sx >> 3), startBit = sx & 7;
            const int count = std::min(8 - startBit, last - column);
            uint8_t covered = 0, bits[4] = {0, 0, 0, 0};
            for (int i = 0; i < count; ++i) {
                const uint8_t bitMask = static_cast<uint8_t>(0x80 >> (startBit + i));
                const uint8_t pixel = in[column + i];
                covered |= bitMask;
                for (int plane = 0; plane < 4; ++plane)
                    if ((pixel >> plane) & 1) bits[plane] |= bitMask;
            }
            column += count;
            for (int plane = 0; plane < 4; ++plane) {
                const uint8_t old = planes[plane][offset];
                uint8_t value = old;
                switch (mode) {
                case PutMode::Or: value = static_cast<uint8_t>(old | bits[plane]); break;
                case PutMode::Xor: value = static_cast<uint8_t>(old ^ bits[plane]); break;
                case PutMode::Overwrite: value = static_cast<uint8_t>((old & ~covered) | bits[plane]); break;
                }
                if (value == old) continue;
                vga.SetMapMask(static_cast<uint8_t>(1 << plane));
                vga.WriteByte(offset, value);
            }
        }
    }
    vga.SetMapMask(savedMask);
}
}  // namespace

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
    if (m_mode == ScreenMode::Vga) {
        GetVgaRect(m_vga, left, top, buffer);
        return;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            buffer.pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(Read(left + x, top + y));
}

void Graphics::PutRect(const ImageBuffer& buffer, int x, int y, PutMode mode) {
    assert(buffer.pixels.size() == static_cast<size_t>(buffer.width) * buffer.height);
    if (m_mode == ScreenMode::Vga) {
        PutVgaRect(m_vga, buffer, x, y, mode);
        return;
    }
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
