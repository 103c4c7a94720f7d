// Reading xwd's pictures: the header's fields, then the rows of pixels.
#include "support/xwd_picture.h"

namespace {

// Shifting byte by byte gives the same value whatever the host's byte order; the caller must make
// sure four bytes exist from at.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

ScreenPicture ParseXwd(const std::string& bytes) {
    ScreenPicture picture;
    if (bytes.size() < 100) return picture;
    auto field = [&](int index) { return BigEndian32(bytes, 4 * static_cast<size_t>(index)); };
    uint32_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    picture.width = static_cast<int>(field(4));
    picture.height = static_cast<int>(field(5));
    // The pixels follow the header and a colour map of 12 bytes an entry: a 100-byte header with
    // 256 colours puts them at 100 + 3072 = 3172.
    size_t bytesPerPixel = bitsPerPixel / 8, start = headerSize + 12 * static_cast<size_t>(colours);
    // A fresh picture is returned because this one already has its width and height set.
    if (field(7) != 0 || bytesPerPixel < 3 || bytes.size() < start + bytesPerLine * static_cast<size_t>(picture.height))
        return {};  // only the LSB-first true-colour layout of Xvfb is read
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Rows advance by bytesPerLine, as they may be padded beyond their pixels.
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + y * bytesPerLine + x * bytesPerPixel);
            // Bytes 33 22 11 (hex) become 0x112233; a fourth byte is ignored.
            picture.rgb[static_cast<size_t>(y) * picture.width + x] = uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
        }
    }
    return picture;
}
