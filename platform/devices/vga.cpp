// The VGA adapter: plane memory behind the Map Mask and Read Map Select
// registers, pixel access across the four planes, and the 6-bit palette.
#include "platform/devices/vga.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <array>

namespace {


// Eight plane bytes as one word, the leftmost pixel in the top bit.
uint64_t BigEndianWord(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
}
void StoreBigEndianWord(uint8_t* bytes, uint64_t word) {
    if (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, 8);
}

bool OnScreen(int x, int y) { return x >= 0 && x < Vga::Width && y >= 0 && y < Vga::Height; }

}  // namespace

void Vga::EnterMode() {
    Clear();
    m_palette = StandardPalette();
    m_mapMask = 0x0F;
    m_readMapSelect = 0;
}

void Vga::Clear() {
    for (auto& plane : m_planes) plane.fill(0);
    ++m_version;
}

uint8_t Vga::ReadByte(int offset) const {
    if (offset < 0 || offset >= PlaneBytes) return 0;
    return m_planes[m_readMapSelect][offset];
}

void Vga::WriteByte(int offset, uint8_t value) {
    if (offset < 0 || offset >= PlaneBytes) return;
    for (int plane = 0; plane < 4; ++plane)
        if (m_mapMask & (1 << plane)) m_planes[plane][offset] = value;
    ++m_version;
}

void Vga::WriteBytes(int offset, const uint8_t* bytes, int count) {
    const int first = std::max(offset, 0), last = std::min(offset + count, PlaneBytes);
    if (first >= last) return;
    for (int plane = 0; plane < 4; ++plane)
        if (m_mapMask & (1 << plane)) std::copy(bytes + (first - offset), bytes + (last - offset), &m_planes[plane][first]);
    ++m_version;
}

void Vga::ClearBytes(int plane, int offset, int count) {
    const int first = std::max(offset, 0), last = std::min(offset + count, PlaneBytes);
    if (first >= last) return;
    std::fill(&m_planes[plane & 3][first], &m_planes[plane & 3][0] + last, uint8_t{0});
    ++m_version;
}

void Vga::WritePattern(int offset, uint8_t pattern, uint8_t foreground, uint8_t background) {
    if (offset < 0 || offset >= PlaneBytes) return;
    for (int plane = 0; plane < 4; ++plane) {
        const uint8_t on = (foreground >> plane) & 1 ? pattern : 0, off = (background >> plane) & 1 ? ~pattern : 0;
        m_planes[plane][offset] = static_cast<uint8_t>(on | off);
    }
    ++m_version;
}

void Vga::OrPlaneBits(int plane, int y, int x, const uint8_t* sourceRow, int sourceX, int count) {
    if (sourceX < 0) {  // only source pixels of the row
        x -= sourceX;
        count += sourceX;
        sourceX = 0;
    }
    count = std::min(count, Width - sourceX);
    const int first = std::max(x, 0), last = std::min(x + count, Width) - 1;
    if (y < 0 || y >= Height || first > last) return;
    // The source row with a zero byte either side, so that the edge bytes
    // read zeros where they take pixels from beyond it. Every destination
    // byte takes its eight source pixels from two neighbouring bytes at the
    // same shift.
    std::array<uint8_t, Vga::RowBytes + 3> padded{};
    std::copy(sourceRow, sourceRow + Vga::RowBytes, padded.begin() + 1);
    const int firstByte = first / 8, lastByte = last / 8;
    const int source = firstByte * 8 + sourceX - x;  // the source pixel of the first byte's leftmost pixel
    const int shift = source & 7;
    int index = (source >> 3) + 1;  // arithmetic shift: the byte left of the row is index 0
    uint8_t* row = &m_planes[plane & 3][y * Vga::RowBytes];
    auto take = [&](int at) {
        return shift == 0 ? padded[at] : static_cast<uint8_t>(padded[at] << shift | padded[at + 1] >> (8 - shift));
    };
    row[firstByte] |= static_cast<uint8_t>(take(index) & (0xFF >> (first % 8)) &
                                           (firstByte == lastByte ? 0xFF << (7 - last % 8) : 0xFF));
    if (firstByte == lastByte) {
        ++m_version;
        return;
    }
    int byte = firstByte + 1;
    ++index;
    // Eight whole bytes at a time, as one big-endian word.
    for (; byte + 8 <= lastByte; byte += 8, index += 8) {
        uint64_t bits = BigEndianWord(&padded[index]);
        if (shift != 0) bits = bits << shift | padded[index + 8] >> (8 - shift);
        StoreBigEndianWord(row + byte, BigEndianWord(row + byte) | bits);
    }
    for (; byte < lastByte; ++byte, ++index) row[byte] |= take(index);
    row[lastByte] |= static_cast<uint8_t>(take(index) & (0xFF << (7 - last % 8)));
    ++m_version;
}

void Vga::PaintMask(std::span<const uint8_t> mask, uint8_t attribute) {
    const size_t count = std::min(mask.size(), static_cast<size_t>(PlaneBytes));
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t* bytes = m_planes[plane].data();
        const bool on = (attribute >> plane) & 1;
        for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(on ? bytes[i] | mask[i] : bytes[i] & ~mask[i]);
    }
    ++m_version;
}

uint8_t Vga::Pixel(int x, int y) const {
    if (!OnScreen(x, y)) return 0;
    const int offset = y * Vga::RowBytes + x / 8;
    const int bit = 7 - x % 8;
    uint8_t attribute = 0;
    for (int plane = 0; plane < 4; ++plane)
        attribute |= static_cast<uint8_t>(((m_planes[plane][offset] >> bit) & 1) << plane);
    return attribute;
}

void Vga::SetPixel(int x, int y, uint8_t attribute) {
    if (!OnScreen(x, y)) return;
    const int offset = y * Vga::RowBytes + x / 8;
    const uint8_t mask = static_cast<uint8_t>(0x80 >> (x % 8));
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t& byte = m_planes[plane][offset];
        byte = (attribute & (1 << plane)) ? (byte | mask) : (byte & ~mask);
    }
    ++m_version;
}

// The DAC keeps six bits of each channel; higher bits of a byte are dropped.
void Vga::SetPaletteValue(int index, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    SetPalette(index, Rgb666{static_cast<uint8_t>(v & 0x3F), static_cast<uint8_t>((v >> 8) & 0x3F),
                             static_cast<uint8_t>((v >> 16) & 0x3F)});
}

// The sixteen colours the adapter shows after a mode set: the eight normal
// colours at two thirds (42) with brown's green halved, then the same eight
// brightened by a third (21).
std::array<Rgb666, 16> Vga::StandardPalette() {
    return {{
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
        {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
    }};
}
