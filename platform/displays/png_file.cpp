// Indexed-colour PNG output: the image data compressed in one piece by
// libdeflate, the file's few chunks put together here, the whole written at
// once.
#include "platform/displays/png_file.h"

#include <libdeflate.h>

#include <algorithm>
#include <cassert>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/devices/frame_render.h"
#include "platform/displays/output_file.h"

namespace {

// As few bits a pixel as the palette needs.
int BitDepthFor(size_t paletteSize) {
    return paletteSize <= 2 ? 1 : paletteSize <= 4 ? 2 : paletteSize <= 16 ? 4 : 8;
}

// Packs pixels (a multiple of 8 / BitDepth of them) BitDepth bits each, the
// leftmost pixel in the high bits, as PNG stores them.
template <int BitDepth>
void PackBits(const uint8_t* pixels, size_t count, uint8_t* packed) {
    constexpr int perByte = 8 / BitDepth;
    for (size_t x = 0; x < count; x += perByte) {
        unsigned bits = 0;
        for (int i = 0; i < perByte; ++i) bits = bits << BitDepth | pixels[x + i];
        *packed++ = static_cast<uint8_t>(bits);
    }
}

// The image data before compression: each row of the picture, every pixel
// repeated scale times across and each row scale times down, packed bitDepth
// bits a pixel, after a zero byte (the row is not filtered: libdeflate makes
// the map smaller from the plain rows than from any of PNG's filters).
std::vector<uint8_t> PlainRows(std::span<const uint8_t> pixels, int width, int height, int scale, int bitDepth) {
    const size_t rowBytes = (static_cast<size_t>(width) * scale * bitDepth + 7) / 8;
    const size_t lineBytes = 1 + rowBytes;
    std::vector<uint8_t> spread(rowBytes * 8 / bitDepth);  // its tail past the row's end stays zero
    std::vector<uint8_t> rows(lineBytes * height * scale);
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.subspan(static_cast<size_t>(y) * width, width);
        if (scale == 1) {
            std::copy(row.begin(), row.end(), spread.begin());
        } else {
            auto out = spread.begin();
            for (const uint8_t pixel : row) out = std::fill_n(out, scale, pixel);
        }
        uint8_t* line = rows.data() + lineBytes * y * scale;
        switch (bitDepth) {
            case 1: PackBits<1>(spread.data(), spread.size(), line + 1); break;
            case 2: PackBits<2>(spread.data(), spread.size(), line + 1); break;
            case 4: PackBits<4>(spread.data(), spread.size(), line + 1); break;
            default: std::copy(spread.begin(), spread.end(), line + 1); break;
        }
        for (int copy = 1; copy < scale; ++copy) std::copy(line, line + lineBytes, line + lineBytes * copy);
    }
    return rows;
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk: its length, its type and data, and the CRC of type and data.
void AppendChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(out, libdeflate_crc32(0, out.data() + typeStart, out.size() - typeStart));
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// The PNG file's bytes, or nothing when the compressor cannot be had.
std::vector<uint8_t> EncodePng(int width, int height, std::span<const uint8_t> pixels,
                               std::span<const Rgb666> palette, int scale) {
    const int bitDepth = BitDepthFor(palette.size());
    const std::vector<uint8_t> rows = PlainRows(pixels, width, height, scale, bitDepth);
    // The fastest level: a shot is a few tens of kilobytes at any level.
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(libdeflate_alloc_compressor(1));
    if (!compressor) return {};
    // Room for the worst case, of which only what is written is touched.
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rows.size());
    const auto room = std::make_unique_for_overwrite<uint8_t[]>(bound);
    const size_t compressedBytes = libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), room.get(), bound);
    if (compressedBytes == 0) return {};
    const std::span<const uint8_t> compressed(room.get(), compressedBytes);

    constexpr uint8_t ColourTypePalette = 3;
    std::vector<uint8_t> header;
    AppendBigEndian(header, static_cast<uint32_t>(width * scale));
    AppendBigEndian(header, static_cast<uint32_t>(height * scale));
    header.insert(header.end(), {static_cast<uint8_t>(bitDepth), ColourTypePalette, 0, 0, 0});
    std::vector<uint8_t> colours;
    for (const Rgb666& c : palette) colours.insert(colours.end(), {Channel8(c.red), Channel8(c.green), Channel8(c.blue)});

    constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> file(std::begin(Signature), std::end(Signature));
    file.reserve(compressed.size() + colours.size() + 64);
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "PLTE", colours);
    AppendChunk(file, "IDAT", compressed);
    AppendChunk(file, "IEND", {});
    return file;
}

}  // namespace

std::string WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                            std::span<const uint8_t> pixels, std::span<const Rgb666> palette, int scale) {
    assert(scale >= 1 && scale <= 8);
    assert(!palette.empty() && palette.size() <= 256);
    const std::vector<uint8_t> encoded = EncodePng(width, height, pixels, palette, scale);
    if (encoded.empty()) return "cannot write " + file.string() + ": PNG encoding failed";
    return WriteOutputFile(file, encoded);
}
