// Rectangle copies of the screen into bounded buffers and their put-back,
// each pixel combined with the screen by OR, XOR or plain overwrite.
#include <algorithm>
#include <cassert>
#include <string>

#include "platform/graphics.h"
#include "platform/program_error.h"
#include "platform/vga.h"

namespace {
// A plane byte holds eight pixels, so pixel sx of row sy sits at offset sy * vgaRowBytes + sx / 8
// in each of the four planes.
constexpr int vgaRowBytes = Vga::Width / 8;

// The VGA planes read a byte at a time: the map turns a 576 x 413 band at
// every redraw, so the copy works on plane bytes rather than single pixels.
void GetVgaRect(const Vga& vga, int left, int top, ImageBuffer& buffer) {
    const auto& planes = vga.Planes();
    for (int y = 0; y < buffer.height; ++y) {
        const int sy = top + y;
        // Rows above or below the screen keep the zeros GetRect filled in, so the buffer still has
        // the full size asked for.
        if (sy < 0 || sy >= Vga::Height) continue;
        uint8_t* out = buffer.pixels.data() + static_cast<size_t>(y) * buffer.width;
        // Clips to the screen's sides: left = -3 gives first = 3, so sx starts at 0 and the
        // division and remainder below never see a negative number. A rectangle wholly off one
        // side gives last <= first and copies nothing.
        const int first = std::max(0, -left), last = std::min(buffer.width, Vga::Width - left);
        for (int x = first; x < last; ++x) {
            // The leftmost pixel of a byte is its highest bit: sx = 10 is byte 1 of the row, bit
            // 5.
            const int sx = left + x, offset = sy * vgaRowBytes + sx / 8, bit = 7 - sx % 8;
            // Plane n supplies bit n of the colour, so a pixel set in planes 0 and 2 only reads as
            // 5.
            out[x] = static_cast<uint8_t>(((planes[0][offset] >> bit) & 1) | (((planes[1][offset] >> bit) & 1) << 1) |
                                          (((planes[2][offset] >> bit) & 1) << 2) |
                                          (((planes[3][offset] >> bit) & 1) << 3));
        }
    }
}

// Put-back through the Map Mask, one plane and one byte at a time; the
// register is restored afterwards.
void PutVgaRect(Vga& vga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const uint8_t savedMask = vga.MapMask();
    const int first = std::max(0, -x), last = std::min(buffer.width, Vga::Width - x);  // buffer columns
    for (int plane = 0; plane < 4 && first < last; ++plane) {
        // Only this plane is enabled, because the value written below is worked out from this
        // plane's old byte and would spoil the other three.
        vga.SetMapMask(static_cast<uint8_t>(1 << plane));
        const auto& planeBytes = vga.Planes()[plane];
        for (int row = 0; row < buffer.height; ++row) {
            const int sy = y + row;
            if (sy < 0 || sy >= Vga::Height) continue;
            const uint8_t* in = buffer.pixels.data() + static_cast<size_t>(row) * buffer.width;
            // The header has no step: the inner loop moves column on. It always takes at least one
            // column, since the first one lies in byte sx / 8 by definition, so the loop ends.
            for (int column = first; column < last;) {
                const int sx = x + column, offset = sy * vgaRowBytes + sx / 8;
                uint8_t covered = 0, bits = 0;
                // Gathers the columns that share one screen byte. With x = 5 and 10 columns, the
                // first pass takes columns 0 to 2 (covered = 0x07) and the second columns 3 to 9
                // (covered = 0xFE).
                for (; column < last && (x + column) / 8 == sx / 8; ++column) {
                    const uint8_t bitMask = static_cast<uint8_t>(0x80 >> ((x + column) % 8));
                    covered |= bitMask;
                    if ((in[column] >> plane) & 1) bits |= bitMask;
                }
                const uint8_t old = planeBytes[offset];
                uint8_t value = old;
                switch (mode) {
                case PutMode::Or: value = static_cast<uint8_t>(old | bits); break;
                case PutMode::Xor: value = static_cast<uint8_t>(old ^ bits); break;
                // The covered bits are cleared first so that colour 0 erases too, while neighbours
                // in the same byte stay: old 0xFF, covered 0x07, bits 0x02 gives 0xFA.
                case PutMode::Overwrite: value = static_cast<uint8_t>((old & ~covered) | bits); break;
                }
                if (value != old) vga.WriteByte(offset, value);
            }
        }
    }
    vga.SetMapMask(savedMask);
}
}  // namespace

// Size of a rectangle in 16-bit words: 4 bytes plus each row rounded up to whole bytes, for one
// plane in CGA and four otherwise. A 576 x 413 VGA band takes 72 * 4 * 413 + 4 = 118948 bytes, or
// 59474 words.
int Graphics::RectWords(int width, int height) const {
    const bool cga = m_mode == ScreenMode::Cga;
    const int bitsPerPixel = cga ? 2 : 1, planes = cga ? 1 : 4;
    const long long rowBytes = (static_cast<long long>(width) * bitsPerPixel + 7) / 8;
    const long long bytes = 4 + rowBytes * planes * height;
    // An odd byte count rounds up to a whole word. The cap at 2^30 keeps the narrowing to int in
    // range for huge rectangles.
    return static_cast<int>(std::min<long long>((bytes + 1) / 2, 1 << 30));
}

// The corners may come in either order and both belong to the rectangle, so two equal corners copy
// one pixel.
void Graphics::GetRect(int x1, int y1, int x2, int y2, ImageBuffer& buffer) const {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
    const int words = RectWords(width, height);
    // A capacity of 0 or less means no limit. The check comes before the buffer is touched, so a
    // refused copy leaves its old picture whole.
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
    // Buffer values are cut to the colours of the current mode, as the picture may have been taken
    // in another one.
    const int mask = ColourMask();
    // The part of the buffer that lands on the screen.
    const int firstRow = std::max(0, -y), endRow = std::min(buffer.height, Height() - y);
    // With x = -2 and a width of 10, columns 2 to 9 are drawn, starting at screen column 0.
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
