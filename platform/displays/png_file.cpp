// Indexed-colour PNG output through libpng, encoded in memory and then
// written whole.
#include "platform/displays/png_file.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/displays/argb_colours.h"
#include "platform/displays/output_file.h"

namespace {

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* encoded = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    encoded->insert(encoded->end(), data, data + length);
}

void NothingToFlush(png_structp) {}

// As few bits a pixel as the palette needs.
int BitDepthFor(size_t paletteSize) {
    return paletteSize <= 2 ? 1 : (paletteSize <= 4 ? 2 : (paletteSize <= 16 ? 4 : 8));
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

// One row of the picture at a time as PNG stores it: each pixel repeated
// scale times across, packed bitDepth bits a pixel.
struct RowPacker {
    RowPacker(size_t width, int bitDepth)
        : bitDepth(bitDepth), packed((width * bitDepth + 7) / 8), spread(packed.size() * 8 / bitDepth) {}

    const uint8_t* Pack(std::span<const uint8_t> row, int scale) {
        if (scale == 1) {
            std::copy(row.begin(), row.end(), spread.begin());  // the tail past the row's end stays zero
        } else {
            auto out = spread.begin();
            for (const uint8_t pixel : row) out = std::fill_n(out, scale, pixel);
        }
        switch (bitDepth) {
        case 1: PackBits<1>(spread.data(), spread.size(), packed.data()); break;
        case 2: PackBits<2>(spread.data(), spread.size(), packed.data()); break;
        case 4: PackBits<4>(spread.data(), spread.size(), packed.data()); break;
        default: return spread.data();
        }
        return packed.data();
    }

    int bitDepth;
    std::vector<uint8_t> packed, spread;
};

// The PNG file's bytes into encoded; false when libpng fails.
bool EncodePng(std::vector<uint8_t>& encoded, int width, int height, std::span<const uint8_t> pixels,
               std::span<const Rgb666> palette, int scale, RowPacker& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> colours;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoded, AppendToBuffer, NothingToFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width) * scale, static_cast<png_uint_32>(height) * scale, rows.bitDepth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Rows as they stand, with no filter to work out (the pictures' runs of
    // one colour are long), coded as runs of repeated bytes: zlib's cheapest
    // strategy. The full window keeps zlib from sliding it often; memory
    // level 6 codes blocks of 4,096 symbols, a file as small as with larger
    // blocks, and a quarter of the tables of level 8 to clear and touch.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_window_bits(png, 15);
    png_set_compression_mem_level(png, 6);
    for (const Rgb666& c : palette) colours.push_back({Channel8(c.red), Channel8(c.green), Channel8(c.blue)});
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* packed = rows.Pack(pixels.subspan(static_cast<size_t>(y) * width, width), scale);
        for (int copy = 0; copy < scale; ++copy) png_write_row(png, packed);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Result<void> WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                             std::span<const uint8_t> pixels, std::span<const Rgb666> palette, int scale) {
    assert(scale >= 1 && scale <= 8);
    std::vector<uint8_t> encoded;
    RowPacker rows(static_cast<size_t>(width) * scale, BitDepthFor(palette.size()));
    if (!EncodePng(encoded, width, height, pixels, palette, scale, rows))
        return Refusal{"cannot write " + file.string() + ": PNG encoding failed"};
    return WriteOutputFile(file, encoded);
}
