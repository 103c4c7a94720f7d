// Rectangle copies of the screen into bounded buffers and their put-back,
// each pixel combined with the screen by OR, XOR or plain overwrite.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/devices/cga.h"
#include "platform/devices/cga_rect.h"
#include "platform/devices/frame_render.h"
#include "platform/devices/graphics.h"
#include "platform/devices/program_error.h"
#include "platform/devices/vga.h"

namespace {

// Bit `plane` of eight pixel bytes (leftmost first in memory) gathered into
// one plane byte, leftmost in the top bit: the multiply moves the bit of
// byte i to bit 63 - i without any two products overlapping.
uint8_t GatherPlaneBits(uint64_t eightPixels, int plane) {
    const uint64_t bits = (eightPixels >> plane) & 0x0101010101010101ull;
    return static_cast<uint8_t>((bits * 0x8040201008040201ull) >> 56);
}

// The VGA planes read a byte at a time: the map turns a 576 x 413 band at
// every redraw, so the copy expands each screen row's plane bytes eight
// pixels at once and takes the rectangle's part of it.
void GetVgaRect(const Vga& vga, int left, int top, ImageBuffer& buffer) {
    const int first = std::max(0, -left), last = std::min(buffer.width, Vga::Width - left);
    if (first >= last) return;
    const RowSpan bytes = SpanTo((left + first) >> 3, ((left + last - 1) >> 3) + 1);
    std::array<uint8_t, Vga::Width> row{};
    for (int y = 0; y < buffer.height; ++y) {
        const int sy = top + y;
        if (sy < 0 || sy >= Vga::Height) continue;
        RenderVgaRow(vga, sy, bytes, row.data());
        std::memcpy(buffer.pixels.data() + static_cast<size_t>(y) * buffer.width + first, row.data() + left + first,
                    static_cast<size_t>(last - first));
    }
}

// Put-back a plane byte at a time: each screen byte the row covers gets its
// four plane bytes combined with the old ones, and a plane's row is written
// (through the Map Mask, restored afterwards) only where it changed.
void PutVgaRect(Vga& vga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const uint8_t savedMask = vga.MapMask();
    const auto& planes = vga.Planes();
    const int first = std::max(0, -x), last = std::min(buffer.width, Vga::Width - x);  // buffer columns
    if (first >= last) return;
    const int firstByte = (x + first) >> 3, endByte = ((x + last - 1) >> 3) + 1, byteCount = endByte - firstByte;
    std::array<std::array<uint8_t, Vga::RowBytes>, 4> rowBytes{};
    for (int row = 0; row < buffer.height; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= Vga::Height) continue;
        const uint8_t* in = buffer.pixels.data() + static_cast<size_t>(row) * buffer.width;
        const int rowBase = sy * Vga::RowBytes;
        for (int byte = firstByte; byte < endByte; ++byte) {
            // Screen pixels 8 * byte .. + 7 are buffer columns 8 * byte - x .. + 7.
            const int column = byte * 8 - x;
            uint64_t eight = 0;
            uint8_t covered = 0xFF;
            if (column >= first && column + 8 <= last) {
                std::memcpy(&eight, in + column, 8);
            } else {
                uint8_t pixels[8] = {0, 0, 0, 0, 0, 0, 0, 0};
                covered = 0;
                for (int i = 0; i < 8; ++i)
                    if (column + i >= first && column + i < last) {
                        pixels[i] = in[column + i];
                        covered |= static_cast<uint8_t>(0x80 >> i);
                    }
                std::memcpy(&eight, pixels, 8);
            }
            for (int plane = 0; plane < 4; ++plane) {
                const uint8_t old = planes[plane][rowBase + byte], bits = GatherPlaneBits(eight, plane);
                uint8_t value = old;
                switch (mode) {
                case PutMode::Or: value = static_cast<uint8_t>(old | bits); break;
                case PutMode::Xor: value = static_cast<uint8_t>(old ^ bits); break;
                case PutMode::Overwrite: value = static_cast<uint8_t>((old & ~covered) | bits); break;
                }
                rowBytes[plane][byte] = value;
            }
        }
        for (int plane = 0; plane < 4; ++plane) {
            const uint8_t* now = planes[plane].data() + rowBase + firstByte;
            if (std::memcmp(now, rowBytes[plane].data() + firstByte, static_cast<size_t>(byteCount)) == 0) continue;
            vga.SetMapMask(static_cast<uint8_t>(1 << plane));
            vga.WriteBytes(rowBase + firstByte, rowBytes[plane].data() + firstByte, byteCount);
        }
    }
    vga.SetMapMask(savedMask);
}
// The program's coordinates are 16-bit integers; in that range a copy's size
// and every position worked out from its corners or its place fit an int.
void RefuseBeyondSixteenBits(const char* what, std::initializer_list<int> coordinates) {
    for (const int coordinate : coordinates)
        if (coordinate < INT16_MIN || coordinate > INT16_MAX)
            throw ProgramError(std::string(what) + " " + std::to_string(coordinate) + " outside -32768 to 32767");
}

// The rectangle between two corners that the program gives, both inside it, in any order.
PixelRect BetweenCorners(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    return {left, top, std::max(x1, x2) - left + 1, std::max(y1, y2) - top + 1};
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
    RefuseBeyondSixteenBits("rectangle copy: corner", {x1, y1, x2, y2});
    const PixelRect rect = BetweenCorners(x1, y1, x2, y2);
    const int words = RectWords(rect.width, rect.height);
    if (buffer.capacityWords > 0 && words > buffer.capacityWords)
        throw ProgramError("rectangle copy: " + std::to_string(rect.width) + " x " + std::to_string(rect.height) +
                           " pixels need " + std::to_string(words) + " words, the buffer holds " +
                           std::to_string(buffer.capacityWords));
    buffer.width = rect.width;
    buffer.height = rect.height;
    buffer.pixels.assign(static_cast<size_t>(rect.width) * rect.height, 0);
    CopyRectPixels(rect.x, rect.y, buffer);
    CopyOverlays(rect.x, rect.y, buffer);
    m_glyphNotes.ShownIn(rect, *this, buffer.glyphs, buffer.pixels);
}

void Graphics::CopyRectPixels(int left, int top, ImageBuffer& buffer) const {
    buffer.packedRows.clear();
    if (m_mode == ScreenMode::Vga) {
        GetVgaRect(m_vga, left, top, buffer);
        return;
    }
    if (m_mode != ScreenMode::Cga) return;
    PackCgaRect(m_cga, left, top, buffer);
    const int width = buffer.width, height = buffer.height;
    const int first = std::max(0, -left), last = std::min(width, Cga::Width - left);
    std::array<uint8_t, Cga::Width> row{};
    for (int y = std::max(0, -top); y < height && top + y < Cga::Height && first < last; ++y) {
        RenderCgaRow(m_cga, top + y, SpanTo((left + first) >> 2, ((left + last - 1) >> 2) + 1), row.data());
        std::memcpy(buffer.pixels.data() + static_cast<size_t>(y) * width + first, row.data() + left + first,
                    static_cast<size_t>(last - first));
    }
}

void Graphics::PutRect(const ImageBuffer& buffer, int x, int y, PutMode mode) {
    RefuseBeyondSixteenBits("rectangle put-back: position", {x, y});
    PutOverlays(buffer, x, y, mode);
    PutRectPixels(buffer, x, y, mode);
    m_glyphNotes.NoteMoved(buffer.glyphs, x, y, *this);
}

void Graphics::PutRectPixels(const ImageBuffer& buffer, int x, int y, PutMode mode) {
    assert(buffer.pixels.size() == static_cast<size_t>(buffer.width) * buffer.height);
    if (m_mode == ScreenMode::Vga) PutVgaRect(m_vga, buffer, x, y, mode);
    if (m_mode == ScreenMode::Cga) PutCgaRect(m_cga, buffer, x, y, mode);
}
