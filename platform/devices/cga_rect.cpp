// CGA rectangle copies: packed rows taken from and put back into display
// memory as big-endian 64-bit words (the leftmost pixel in the top bits, as
// in each byte), so that a shift by two bits a pixel moves a row sideways;
// and the put-back of plain pixels for buffers without packed rows.
#include "platform/devices/cga_rect.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "platform/devices/cga.h"

namespace {

constexpr int RowBytes = Cga::Width / 4;
// A row of bytes with room for a word's reach past either end.
using PaddedRow = std::array<uint8_t, RowBytes + 16>;

uint64_t LoadBigEndian(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

void StoreBigEndian(uint8_t* bytes, uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, 8);
}

int PackedRowBytes(int width) { return (width + 3) / 4; }

// The bits of the pixels of a row's last packed byte that lie inside the width.
uint8_t LastByteMask(int width) { return static_cast<uint8_t>(0xFF << (8 - 2 * (width - 4 * (PackedRowBytes(width) - 1)))); }

// Four pixel bytes (leftmost first in memory) as one CGA byte, leftmost in
// the top two bits: the multiply moves the low two bits of byte i to bits
// 30 - 2i without any two products overlapping.
uint8_t PackCgaPixels(const uint8_t* four) {
    uint32_t pixels = 0;
    std::memcpy(&pixels, four, 4);
    return static_cast<uint8_t>(((pixels & 0x03030303ull) * 0x40100401ull) >> 24);
}

[[maybe_unused]] bool PackedRowsMatchPixels(const ImageBuffer& buffer) {
    const int rowBytes = PackedRowBytes(buffer.width);
    for (int row = 0; row < buffer.height; ++row)
        for (int column = 0; column < buffer.width; ++column) {
            const uint8_t byte = buffer.packedRows[static_cast<size_t>(row) * rowBytes + column / 4];
            if (((byte >> (6 - 2 * (column % 4))) & 3) != (buffer.pixels[static_cast<size_t>(row) * buffer.width + column] & 3))
                return false;
        }
    return true;
}

// Whether count bytes are all 0, looked at a word at a time.
bool Blank(const uint8_t* bytes, int count) {
    uint64_t any = 0;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        any |= word;
    }
    for (; i < count; ++i) any |= bytes[i];
    return any == 0;
}

// One row of packed pixels (count of them, from the top bits of packed[0])
// combined into screen row `line` (a padded copy) from pixel x on.
void CombinePackedRow(const PaddedRow& source, const PaddedRow& covered, int count, int x, PutMode mode, PaddedRow& line) {
    // source and covered hold the packed row from byte 1 on, byte 0 and the
    // bytes after it 0, so that byte j of the row shifted right by 2 (x mod 4)
    // bits is made of bytes j and j + 1.
    const int shift = 2 * (x % 4), firstByte = x / 4, byteCount = (x % 4 + count + 3) / 4;
    auto shifted = [&](const PaddedRow& row, int j) {
        uint64_t word = LoadBigEndian(row.data() + 1 + j) >> shift;
        if (shift != 0) word |= static_cast<uint64_t>(row[static_cast<size_t>(j)]) << (64 - shift);
        return word;
    };
    for (int j = 0; j < byteCount; j += 8) {
        uint8_t* at = line.data() + firstByte + j;
        const uint64_t bits = shifted(source, j), old = LoadBigEndian(at);
        switch (mode) {
        case PutMode::Or: StoreBigEndian(at, old | bits); break;
        case PutMode::Xor: StoreBigEndian(at, old ^ bits); break;
        case PutMode::Overwrite: StoreBigEndian(at, (old & ~shifted(covered, j)) | bits); break;
        }
    }
}

// The put-back from packed rows, for a rectangle that lands within the
// screen's width. OR and XOR of a blank row change nothing: the map's
// whole-screen layers are mostly blank.
void PutPackedCgaRect(Cga& cga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    assert(PackedRowsMatchPixels(buffer));
    const int rowBytes = PackedRowBytes(buffer.width);
    const int firstByte = x / 4, byteCount = (x % 4 + buffer.width + 3) / 4;
    PaddedRow covered{};
    std::fill(covered.begin() + 1, covered.begin() + 1 + rowBytes, 0xFF);
    covered[static_cast<size_t>(rowBytes)] = LastByteMask(buffer.width);
    PaddedRow source{}, line{};
    for (int row = std::max(0, -y); row < std::min(buffer.height, Cga::Height - y); ++row) {
        const uint8_t* packed = buffer.packedRows.data() + static_cast<size_t>(row) * rowBytes;
        if (mode != PutMode::Overwrite && Blank(packed, rowBytes)) continue;
        std::memcpy(source.data() + 1, packed, static_cast<size_t>(rowBytes));
        uint8_t* screen = cga.RowForWriting(y + row);
        std::memcpy(line.data(), screen, RowBytes);
        CombinePackedRow(source, covered, buffer.width, x, mode, line);
        std::memcpy(screen + firstByte, line.data() + firstByte, static_cast<size_t>(byteCount));
    }
}

// The put-back from pixels, a screen byte at a time: each screen byte the row
// covers is packed from its four buffer pixels (with a mask of those the
// buffer has, at the row's ends) and combined with the screen's byte.
void PutCgaPixels(Cga& cga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const int firstRow = std::max(0, -y), endRow = std::min(buffer.height, Cga::Height - y);
    const int firstColumn = std::max(0, -x), endColumn = std::min(buffer.width, Cga::Width - x);
    if (firstColumn >= endColumn) return;
    const int firstByte = (x + firstColumn) / 4, endByte = (x + endColumn - 1) / 4 + 1;
    for (int row = firstRow; row < endRow; ++row) {
        const uint8_t* in = buffer.pixels.data() + static_cast<size_t>(row) * buffer.width;
        const int rowBase = CgaRowOffset(y + row);
        for (int byte = firstByte; byte < endByte; ++byte) {
            const int column = byte * 4 - x;  // the buffer column of the byte's leftmost pixel
            uint8_t packed = 0, covered = 0xFF;
            if (column >= firstColumn && column + 4 <= endColumn) {
                packed = PackCgaPixels(in + column);
            } else {
                covered = 0;
                for (int i = 0; i < 4; ++i)
                    if (column + i >= firstColumn && column + i < endColumn) {
                        packed = static_cast<uint8_t>(packed | (in[column + i] & 3) << (6 - 2 * i));
                        covered = static_cast<uint8_t>(covered | 3 << (6 - 2 * i));
                    }
            }
            // OR and XOR with colour 0 leave the screen as it is.
            if (packed == 0 && mode != PutMode::Overwrite) continue;
            const uint8_t old = cga.ReadByte(rowBase + byte);
            switch (mode) {
            case PutMode::Or: cga.WriteByte(rowBase + byte, static_cast<uint8_t>(old | packed)); break;
            case PutMode::Xor: cga.WriteByte(rowBase + byte, static_cast<uint8_t>(old ^ packed)); break;
            case PutMode::Overwrite: cga.WriteByte(rowBase + byte, static_cast<uint8_t>((old & ~covered) | packed)); break;
            }
        }
    }
}

}  // namespace

void PackCgaRect(const Cga& cga, int left, int top, ImageBuffer& buffer) {
    buffer.packedRows.clear();
    if (left < 0 || top < 0 || left + buffer.width > Cga::Width || top + buffer.height > Cga::Height) return;
    const int rowBytes = PackedRowBytes(buffer.width), shift = 2 * (left % 4), firstByte = left / 4;
    buffer.packedRows.resize(static_cast<size_t>(rowBytes) * buffer.height);
    PaddedRow line{}, packed{};
    for (int row = 0; row < buffer.height; ++row) {
        std::memcpy(line.data(), cga.Memory().data() + CgaRowOffset(top + row), RowBytes);
        // Byte i of the copy is made of screen bytes firstByte + i and the one after it.
        for (int i = 0; i < rowBytes; i += 8) {
            uint64_t word = LoadBigEndian(line.data() + firstByte + i) << shift;
            if (shift != 0) word |= line[static_cast<size_t>(firstByte + i + 8)] >> (8 - shift);
            StoreBigEndian(packed.data() + i, word);
        }
        packed[static_cast<size_t>(rowBytes - 1)] &= LastByteMask(buffer.width);
        std::memcpy(buffer.packedRows.data() + static_cast<size_t>(row) * rowBytes, packed.data(), static_cast<size_t>(rowBytes));
    }
}

void PutCgaRect(Cga& cga, const ImageBuffer& buffer, int x, int y, PutMode mode) {
    const bool packed = !buffer.packedRows.empty() && buffer.packedRows.size() == static_cast<size_t>(PackedRowBytes(buffer.width)) * buffer.height;
    if (packed && x >= 0 && x + buffer.width <= Cga::Width) PutPackedCgaRect(cga, buffer, x, y, mode);
    else PutCgaPixels(cga, buffer, x, y, mode);
}
