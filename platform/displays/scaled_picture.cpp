// Nearest-neighbour scaling of rectangles of colour indices into window
// pixels, the pointer over them, and the rectangles of a frame's changes.
#include "platform/displays/scaled_picture.h"

#include <algorithm>
#include <cstring>

namespace {

int CeilDiv(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

// The frame column or row shown at target offset `at` from the picture's edge.
int SourceOf(int at, int frameSize, int pictureSize) {
    return static_cast<int>(static_cast<long long>(at) * frameSize / pictureSize);
}

// One target row of frame pixels: `count` target pixels from `out`, the
// first showing frame column `firstColumn`. A whole multiple of the frame's
// width (the usual case) writes each colour `factor` times, two pixels a
// word at twice the size.
void ScaleRow(const uint8_t* in, const ArgbColours& colours, int factor, int firstColumn, uint32_t* out, int count,
              const PictureGeometry& geometry, int firstX) {
    if (factor == 2 && count % 2 == 0) {
        for (int i = 0; i < count / 2; ++i) {
            const uint64_t colour = colours[in[firstColumn + i]];
            const uint64_t two = colour | colour << 32;
            std::memcpy(out + 2 * i, &two, sizeof two);
        }
    } else if (factor > 0 && count % factor == 0) {
        for (int i = 0; i < count / factor; ++i) std::fill_n(out + factor * i, factor, colours[in[firstColumn + i]]);
    } else {
        for (int i = 0; i < count; ++i)
            out[i] = colours[in[SourceOf(firstX + i - geometry.picture.x, geometry.width, geometry.picture.width)]];
    }
}

}  // namespace

PixelRect TargetRectOf(const PixelRect& part, const PictureGeometry& geometry) {
    const PixelRect& picture = geometry.picture;
    const int firstColumn = std::max(part.x, 0), endColumn = std::min(part.x + part.width, geometry.width);
    const int firstRow = std::max(part.y, 0), endRow = std::min(part.y + part.height, geometry.height);
    if (firstColumn >= endColumn || firstRow >= endRow || picture.width <= 0 || picture.height <= 0) return {};
    // Target pixel X shows column c while c * pw <= (X - px) * width < (c + 1) * pw.
    const int left = std::max(picture.x + CeilDiv(static_cast<long long>(firstColumn) * picture.width, geometry.width), 0);
    const int right = std::min(picture.x + CeilDiv(static_cast<long long>(endColumn) * picture.width, geometry.width),
                               geometry.target.width);
    const int top = std::max(picture.y + CeilDiv(static_cast<long long>(firstRow) * picture.height, geometry.height), 0);
    const int bottom = std::min(picture.y + CeilDiv(static_cast<long long>(endRow) * picture.height, geometry.height),
                                geometry.target.height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

PixelRect ScaleRect(std::span<const uint8_t> frame, const ArgbColours& colours, const PixelRect& part,
                    const PictureGeometry& geometry) {
    const PixelRect drawn = TargetRectOf(part, geometry);
    if (drawn.width <= 0) return {};
    const PixelRect& picture = geometry.picture;
    const TargetPixels& target = geometry.target;
    const int firstColumn = SourceOf(drawn.x - picture.x, geometry.width, picture.width);
    // A whole multiple, with the rectangle starting on a frame pixel's first target pixel.
    const int factor = picture.width % geometry.width == 0 && (drawn.x - picture.x) % (picture.width / geometry.width) == 0
                           ? picture.width / geometry.width
                           : 0;
    int lastSource = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = drawn.y; y < drawn.y + drawn.height; ++y) {
        const int source = SourceOf(y - picture.y, geometry.height, picture.height);
        uint32_t* out = target.pixels + static_cast<size_t>(y) * target.pitch + drawn.x;
        if (source == lastSource)
            std::memcpy(out, lastRow, static_cast<size_t>(drawn.width) * sizeof(uint32_t));  // a repeated row, as just drawn
        else
            ScaleRow(frame.data() + static_cast<size_t>(source) * geometry.width, colours, factor, firstColumn, out,
                     drawn.width, geometry, drawn.x);
        lastSource = source;
        lastRow = out;
    }
    return drawn;
}

PixelRect PointerRect(const PointerImage& pointer, int width, int height) {
    const int left = std::max(pointer.left, 0), top = std::max(pointer.top, 0);
    const int right = std::min(pointer.left + 16, width), bottom = std::min(pointer.top + 16, height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

void DrawPointer(const PointerImage& pointer, const PictureGeometry& geometry) {
    const TargetPixels& target = geometry.target;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 16; ++dx) {
            const auto bit = static_cast<uint16_t>(0x8000 >> dx);
            const bool black = !(pointer.screenMask[dy] & bit), inverted = pointer.cursorMask[dy] & bit;
            if (!black && !inverted) continue;
            const PixelRect block = TargetRectOf({pointer.left + dx, pointer.top + dy, 1, 1}, geometry);
            for (int y = block.y; y < block.y + block.height; ++y) {
                uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
                for (int x = block.x; x < block.x + block.width; ++x) {
                    if (black) row[x] = 0xFF000000u;
                    if (inverted) row[x] ^= 0x00FFFFFFu;
                }
            }
        }
}

void ChangedRects(std::span<const RowSpan> changed, int joinGapRows, std::vector<PixelRect>& rects) {
    rects.clear();
    for (int row = 0; row < static_cast<int>(changed.size()); ++row) {
        const RowSpan span = changed[static_cast<size_t>(row)];
        if (span.Empty()) continue;
        if (rects.empty() || row - rects.back().Bottom() >= joinGapRows) {
            rects.push_back({span.x, row, span.width, 1});
            continue;
        }
        PixelRect& band = rects.back();
        const int left = std::min(band.x, span.x), right = std::max(band.Right(), span.Right());
        band = {left, band.y, right - left, row + 1 - band.y};
    }
}
