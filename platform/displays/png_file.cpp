// Indexed-colour PNG output through libpng, encoded in memory and then
// written whole.
#include "platform/displays/png_file.h"

#include <png.h>

#include <cassert>
#include <vector>

#include "platform/devices/frame_render.h"
#include "platform/displays/output_file.h"

namespace {

// Each pixel repeated scale times across and each row scale times down.
std::vector<uint8_t> EnlargedPixels(std::span<const uint8_t> pixels, int width, int height, int scale) {
    std::vector<uint8_t> enlarged;
    enlarged.reserve(pixels.size() * scale * scale);
    for (int y = 0; y < height; ++y) {
        const size_t rowStart = enlarged.size();
        for (int x = 0; x < width; ++x) enlarged.insert(enlarged.end(), scale, pixels[static_cast<size_t>(y) * width + x]);
        const size_t rowLength = enlarged.size() - rowStart;
        for (int copy = 1; copy < scale; ++copy)
            enlarged.insert(enlarged.end(), enlarged.begin() + rowStart, enlarged.begin() + rowStart + rowLength);
    }
    return enlarged;
}

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* encoded = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    encoded->insert(encoded->end(), data, data + length);
}

void NothingToFlush(png_structp) {}

// The PNG file's bytes into encoded; false when libpng fails.
bool EncodePng(std::vector<uint8_t>& encoded, int width, int height, std::span<const uint8_t> pixels,
               std::span<const Rgb666> palette) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_color> colours;
    std::vector<png_const_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &encoded, AppendToBuffer, NothingToFlush);
    // As few bits a pixel as the palette needs (libpng packs the bytes), and
    // zlib's fastest level: a shot is a few kilobytes either way.
    const int bitDepth = palette.size() <= 2 ? 1 : palette.size() <= 4 ? 2 : palette.size() <= 16 ? 4 : 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bitDepth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    // A small window and hash (zlib's state about 40 KB instead of 256 KB):
    // the rows repeat within a few hundred bytes anyway.
    png_set_compression_window_bits(png, 12);
    png_set_compression_mem_level(png, 5);
    for (const Rgb666& c : palette) colours.push_back({Channel8(c.red), Channel8(c.green), Channel8(c.blue)});
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    png_set_packing(png);
    for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + static_cast<size_t>(y) * width);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(height));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string WriteIndexedPng(const std::filesystem::path& file, int width, int height,
                            std::span<const uint8_t> pixels, std::span<const Rgb666> palette, int scale) {
    assert(scale >= 1 && scale <= 8);
    std::vector<uint8_t> enlarged;
    if (scale > 1) {
        enlarged = EnlargedPixels(pixels, width, height, scale);
        pixels = enlarged;
    }
    std::vector<uint8_t> encoded;
    if (!EncodePng(encoded, width * scale, height * scale, pixels, palette))
        return "cannot write " + file.string() + ": PNG encoding failed";
    return WriteOutputFile(file, encoded);
}
