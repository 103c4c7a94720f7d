// Sixel encoding through libsixel, with a palette of our own: an image's
// colours are numbered afresh from 0 in the order they are first used.
#include "platform/displays/sixel_image.h"

#include <sixel.h>

#include <array>
#include <cassert>
#include <vector>

#include "platform/devices/program_error.h"

namespace {

// Turns a picture of colour indices into sixel text appended to a string. The indices are first
// renumbered so that the palette holds just the colours in use, then libsixel encodes them and
// hands its output piece by piece to a callback that extends the string. Each libsixel status that
// is checked becomes a ProgramError on failure, and a guard object releases the library's objects
// on that path as well.
void Check(SIXELSTATUS status, const char* what) {
    if (SIXEL_FAILED(status)) throw ProgramError(std::string("terminal display: sixel ") + what + ": " + sixel_helper_format_error(status));
}

int Append(char* data, int size, void* out) {
    static_cast<std::string*>(out)->append(data, static_cast<size_t>(size));
    return size;
}

// Frees what libsixel made, however the encoding ends.
struct SixelObjects {
    sixel_dither_t* dither = nullptr;
    sixel_output_t* output = nullptr;
    ~SixelObjects() {
        // Either pointer may still be null when an earlier step threw.
        if (dither) sixel_dither_unref(dither);
        if (output) sixel_output_unref(output);
    }
};

}  // namespace

void AppendSixelImage(std::span<const uint8_t> indices, int width, int height, std::span<const uint32_t> palette, std::string& out) {
    assert(!palette.empty() && height >= SixelBandRows && indices.size() == static_cast<size_t>(width) * height);
    constexpr int Unused = -1;
    std::array<int, 256> numberOf;
    numberOf.fill(Unused);
    std::vector<unsigned char> pixels(indices.size()), rgb;
    for (size_t i = 0; i < indices.size(); ++i) {
        // Indices wrap before numbering: with 16 palette entries, 1 and 17 share one number.
        const size_t entry = indices[i] % palette.size();
        int& number = numberOf[entry];
        if (number == Unused) {
            // Taken before the colour is pushed: with two colours stored, 6 / 3 gives the third
            // number 2. At most 256 indices exist, so every number fits a byte.
            number = static_cast<int>(rgb.size() / 3);
            const uint32_t colour = palette[entry];
            for (int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(colour >> shift));
        }
        pixels[i] = static_cast<unsigned char>(number);
    }
    SixelObjects sixel;
    Check(sixel_dither_new(&sixel.dither, static_cast<int>(rgb.size() / 3), nullptr), "palette");
    sixel_dither_set_palette(sixel.dither, rgb.data());
    sixel_dither_set_pixelformat(sixel.dither, SIXEL_PIXELFORMAT_PAL8);
    Check(sixel_output_new(&sixel.output, Append, &out, nullptr), "output");
    // Output goes straight into out, so a failure here can leave part of an image in it.
    Check(sixel_encode(pixels.data(), width, height, 8, sixel.dither, sixel.output), "encoding");
}
