// The VGA adapter: plane memory behind the Map Mask and Read Map Select
// registers, pixel access across the four planes, and the 6-bit palette.
#include "platform/devices/vga.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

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

void Vga::OrPlaneBits(int plane, int y, const uint8_t* sourceRow, std::span<const RowPiece> pieces) {
    if (y < 0 || y >= Height) return;
    // The source row as big-endian words with a zero word either side. Each
    // destination word of 64 pixels takes the 64 source pixels from `shift`
    // on, which straddle two source words, and keeps those of first..last.
    std::array<uint64_t, RowBytes / 8 + 2> source;
    source.front() = source.back() = 0;
    uint64_t any = 0;
    for (int i = 0; i < RowBytes / 8; ++i) any |= source[i + 1] = BigEndianWord(sourceRow + 8 * i);
    if (any == 0) return;  // nothing to OR (as the plane of the bright colours often has)
    uint8_t* row = &m_planes[plane & 3][y * RowBytes];
    for (RowPiece piece : pieces) {
        if (piece.sourceX < 0) {  // only source pixels of the row
            piece.x -= piece.sourceX;
            piece.count += piece.sourceX;
            piece.sourceX = 0;
        }
        const int count = std::min(piece.count, Width - piece.sourceX);
        const int first = std::max(piece.x, 0), last = std::min(piece.x + count, Width) - 1;
        if (first > last) continue;
        // Destination word w starts at source pixel 64 w + shift: in word w + wordShift, from bit `bit` on.
        const int shift = piece.sourceX - piece.x;
        const int wordShift = (shift >> 6) + 1, bit = shift & 63;  // arithmetic shift: floor
        const int firstWord = first / 64, lastWord = last / 64;
        for (int word = firstWord; word <= lastWord; ++word) {
            const int index = word + wordShift;
            uint64_t bits = bit == 0 ? source[index] : source[index] << bit | source[index + 1] >> (64 - bit);
            if (word == firstWord) bits &= ~uint64_t{0} >> (first - 64 * word);
            if (word == lastWord) bits &= ~uint64_t{0} << (63 - (last - 64 * word));
            StoreBigEndianWord(row + 8 * word, BigEndianWord(row + 8 * word) | bits);
        }
    }
    ++m_version;
}

void Vga::FillSpan(int y, RowSpan span, uint8_t attribute) {
    const int firstX = std::max(span.x, 0), lastX = std::min(span.Right(), Width) - 1;
    if (y < 0 || y >= Height || firstX > lastX) return;
    const int firstByte = firstX / 8, lastByte = lastX / 8;
    const auto head = static_cast<uint8_t>(0xFF >> (firstX % 8)), tail = static_cast<uint8_t>(0xFF << (7 - lastX % 8));
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t* row = &m_planes[plane][y * RowBytes];
        const bool on = (attribute >> plane) & 1;
        auto put = [&](int at, uint8_t mask) { row[at] = static_cast<uint8_t>(on ? row[at] | mask : row[at] & ~mask); };
        if (firstByte == lastByte) {
            put(firstByte, head & tail);
            continue;
        }
        put(firstByte, head);
        std::memset(row + firstByte + 1, on ? 0xFF : 0, static_cast<size_t>(lastByte - firstByte - 1));
        put(lastByte, tail);
    }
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
        {0, 0, 0},
        {0, 0, 42},
        {0, 42, 0},
        {0, 42, 42},
        {42, 0, 0},
        {42, 0, 42},
        {42, 21, 0},
        {42, 42, 42},
        {21, 21, 21},
        {21, 21, 63},
        {21, 63, 21},
        {21, 63, 63},
        {63, 21, 21},
        {63, 21, 63},
        {63, 63, 21},
        {63, 63, 63},
    }};
}
