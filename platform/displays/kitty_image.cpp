// The kitty graphics protocol's transmit-and-place and delete commands.
#include "platform/displays/kitty_image.h"

#include <zlib.h>

#include <cassert>
#include <vector>

#include "platform/devices/program_error.h"

namespace {

// The protocol's largest chunk of base64 data in one command.
constexpr size_t ChunkBytes = 4096;

std::string Base64(std::span<const unsigned char> bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Each started group of three bytes becomes four characters, so 4 bytes give 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = uint32_t{bytes[i]} << 16;
        if (n > 1) group |= uint32_t{bytes[i + 1]} << 8;
        if (n > 2) group |= bytes[i + 2];
        // n bytes fill n + 1 digits and '=' pads the rest: the single byte 0x4D gives the group
        // 0x4D0000, digits 19 and 16, and so "TQ==".
        for (size_t k = 0; k < 4; ++k) text += k <= n ? Digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

}  // namespace

void AppendKittyImage(std::span<const uint32_t> pixels, int width, int height, int id, std::string& out) {
    assert(pixels.size() == static_cast<size_t>(width) * height && id > 0);
    std::vector<unsigned char> rgb;
    rgb.reserve(pixels.size() * 3);
    // Three bytes a pixel in the order red, green, blue, as f=24 announces; the top byte of the
    // colour is dropped.
    for (uint32_t colour : pixels)
        for (int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(colour >> shift));
    // The worst-case size for the buffer; compress2 overwrites it with the length really used, to
    // which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(rgb.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rgb.data(), static_cast<uLong>(rgb.size()), Z_BEST_SPEED) != Z_OK)
        throw ProgramError("terminal display: cannot compress an image");
    packed.resize(packedSize);
    const std::string data = Base64(packed);
    // q=2: no answers; C=1: the cursor stays; p=1: this placement replaces the one before.
    std::string header = "a=T,f=24,o=z,q=2,C=1,p=1,i=" + std::to_string(id) + ",s=" + std::to_string(width) +
                         ",v=" + std::to_string(height) + ",";
    size_t start = 0;
    do {
        // 10000 characters go out as 4096, 4096 and 1808, marked m=1, m=1 and m=0; exactly 4096
        // make a single chunk with m=0. As 4096 is a multiple of four, no base64 group is split.
        const bool more = start + ChunkBytes < data.size();
        out += "\x1b_G" + header + (more ? "m=1;" : "m=0;");
        // append stops at the end of data, so the last chunk may be shorter.
        out.append(data, start, ChunkBytes);
        out += "\x1b\\";
        header = "q=2,";  // later chunks carry only the data
        start += ChunkBytes;
    } while (start < data.size());
}

// The capital A also frees the stored image data, where a small one would remove only the
// placements.
void AppendKittyDeleteAll(std::string& out) { out += "\x1b_Ga=d,d=A,q=2\x1b\\"; }
