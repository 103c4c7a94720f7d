// Sixel encoding through libsixel, with a palette of our own.
#include "platform/displays/sixel_image.h"

#include <sixel.h>

#include <cassert>
#include <vector>

#include "platform/devices/program_error.h"

namespace {

void Check(SIXELSTATUS status, const char* what) {
    if (SIXEL_FAILED(status)) throw ProgramError(std::string("terminal display: sixel ") + what + ": " + sixel_helper_format_error(status));
}

}  // namespace

SixelEncoder::~SixelEncoder() {
    if (m_dither) sixel_dither_unref(m_dither);
}

void SixelEncoder::SetPalette(std::span<const uint32_t> colours) {
    assert(!colours.empty() && colours.size() <= 256);
    if (m_dither) sixel_dither_unref(m_dither);
    m_dither = nullptr;
    Check(sixel_dither_new(&m_dither, static_cast<int>(colours.size()), nullptr), "palette");
    std::vector<unsigned char> rgb;
    for (uint32_t colour : colours)
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(colour >> shift));
    sixel_dither_set_palette(m_dither, rgb.data());  // copied by libsixel
    sixel_dither_set_pixelformat(m_dither, SIXEL_PIXELFORMAT_PAL8);
}

void SixelEncoder::Encode(std::span<uint8_t> indices, int width, int height, std::string& out) {
    assert(m_dither && indices.size() == static_cast<size_t>(width) * height);
    // A new output each time: an image carries nothing over from the one before.
    sixel_output_t* output = nullptr;
    Check(sixel_output_new(&output, Append, &out, nullptr), "output");
    const SIXELSTATUS status = sixel_encode(indices.data(), width, height, 8, m_dither, output);
    sixel_output_unref(output);
    Check(status, "encoding");
}

int SixelEncoder::Append(char* data, int size, void* out) {
    static_cast<std::string*>(out)->append(data, static_cast<size_t>(size));
    return size;
}
