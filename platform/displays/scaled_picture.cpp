// Area-weighted scaling of rectangles of colour indices into window pixels,
// the pointer over them, and the rectangles of a frame's changes.
#include "platform/displays/scaled_picture.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int FullWeight = 256;

long long CeilDiv(long long a, long long b) { return (a + b - 1) / b; }

// The target offsets [first, end) whose colour depends on frame pixels
// [firstSource, endSource) of one axis, before clipping. Enlarging, offset X
// covers frame pixels X * frameSize / pictureSize up to (X + 1) * frameSize /
// pictureSize; shrinking, it shows the frame pixel at its start.
std::pair<int, int> TargetRange(int firstSource, int endSource, int frameSize, int pictureSize) {
    const long long start = static_cast<long long>(firstSource) * pictureSize;
    const long long first = pictureSize >= frameSize ? start / frameSize : CeilDiv(start, frameSize);
    const long long end = CeilDiv(static_cast<long long>(endSource) * pictureSize, frameSize);
    return {static_cast<int>(first), static_cast<int>(end)};
}

// a and b (0x..RRGGBB) mixed, b by weight / 256; opaque.
uint32_t Mix(uint32_t a, uint32_t b, int weight) {
    const auto w = static_cast<uint32_t>(weight), keep = FullWeight - w;
    const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
    return 0xFF000000u | redBlue | green;
}

// One frame row scaled across: target columns of the samples. A whole
// multiple of the frame's width, starting on a frame pixel's first target
// pixel (the usual case), writes each colour `factor` times, two pixels a
// word at twice the size.
void ScaleRow(const uint8_t* in, const ArgbColours& colours, int factor, const std::vector<AxisSample>& columns,
              uint32_t* out) {
    const int count = static_cast<int>(columns.size());
    const int firstColumn = columns.empty() ? 0 : columns.front().source;
    if (factor == 2 && count % 2 == 0) {
        for (int i = 0; i < count / 2; ++i) {
            const uint64_t colour = colours[in[firstColumn + i]];
            const uint64_t two = colour | colour << 32;
            std::memcpy(out + 2 * i, &two, sizeof two);
        }
    } else if (factor > 0 && count % factor == 0) {
        for (int i = 0; i < count / factor; ++i) std::fill_n(out + factor * i, factor, colours[in[firstColumn + i]]);
    } else {
        for (int i = 0; i < count; ++i) {
            const AxisSample& column = columns[static_cast<size_t>(i)];
            const uint32_t colour = colours[in[column.source]];
            out[i] = column.nextWeight == 0 ? colour : Mix(colour, colours[in[column.source + 1]], column.nextWeight);
        }
    }
}

// The last two frame rows scaled across, for the target rows that mix two:
// each where it was last scaled, a target row that shows it alone or a row
// of its own.
class ScaledRows {
public:
    ScaledRows(std::span<const uint8_t> frame, int frameWidth, const ArgbColours& colours, int factor,
               const std::vector<AxisSample>& columns)
        : m_frame(frame), m_frameWidth(frameWidth), m_colours(colours), m_factor(factor), m_columns(columns) {}
    // Frame row source scaled into the target row at `out`, kept as the row's.
    void ScaleInto(int source, uint32_t* out) {
        ScaleRow(m_frame.data() + static_cast<size_t>(source) * m_frameWidth, m_colours, m_factor, m_columns, out);
        Slot& slot = NextSlot();
        slot.source = source;
        slot.scaled = out;
    }
    // The row as last scaled; null when it is not kept.
    const uint32_t* Find(int source) {
        for (size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].source == source) {
                m_lastUsed = i;
                return m_slots[i].scaled;
            }
        return nullptr;
    }
    // The row scaled, as kept or scaled now.
    const uint32_t* Row(int source) {
        if (const uint32_t* kept = Find(source)) return kept;
        Slot& slot = NextSlot();
        slot.source = source;
        slot.own.resize(m_columns.size());
        slot.scaled = slot.own.data();
        ScaleRow(m_frame.data() + static_cast<size_t>(source) * m_frameWidth, m_colours, m_factor, m_columns,
                 slot.own.data());
        return slot.scaled;
    }

private:
    struct Slot {
        int source = -1;
        const uint32_t* scaled = nullptr;
        std::vector<uint32_t> own;
    };
    // The slot not used last: the row used last stays.
    Slot& NextSlot() {
        m_lastUsed ^= 1;
        return m_slots[m_lastUsed];
    }
    std::span<const uint8_t> m_frame;
    int m_frameWidth;
    const ArgbColours& m_colours;
    int m_factor;
    const std::vector<AxisSample>& m_columns;
    std::array<Slot, 2> m_slots;
    size_t m_lastUsed = 0;
};

}  // namespace

AxisSample AxisSampleAt(int at, int frameSize, int pictureSize) {
    const long long start = static_cast<long long>(at) * frameSize;
    const int source = static_cast<int>(start / pictureSize);
    if (pictureSize < frameSize) return {source, 0};
    // The part of this target pixel past the end of frame pixel `source`.
    const long long over = start + frameSize - static_cast<long long>(source + 1) * pictureSize;
    if (over <= 0) return {source, 0};
    return {source, static_cast<int>((over * FullWeight + frameSize / 2) / frameSize)};
}

int SourcePixelAt(int at, int frameSize, int pictureSize) {
    const AxisSample sample = AxisSampleAt(at, frameSize, pictureSize);
    return sample.nextWeight > FullWeight / 2 ? sample.source + 1 : sample.source;
}

PixelRect TargetRectOf(const PixelRect& part, const PictureGeometry& geometry) {
    const PixelRect& picture = geometry.picture;
    const int firstColumn = std::max(part.x, 0), endColumn = std::min(part.x + part.width, geometry.width);
    const int firstRow = std::max(part.y, 0), endRow = std::min(part.y + part.height, geometry.height);
    if (firstColumn >= endColumn || firstRow >= endRow || picture.width <= 0 || picture.height <= 0) return {};
    const auto [left, right] = TargetRange(firstColumn, endColumn, geometry.width, picture.width);
    const auto [top, bottom] = TargetRange(firstRow, endRow, geometry.height, picture.height);
    const int x0 = std::max(picture.x + left, 0), x1 = std::min(picture.x + right, geometry.target.width);
    const int y0 = std::max(picture.y + top, 0), y1 = std::min(picture.y + bottom, geometry.target.height);
    if (x0 >= x1 || y0 >= y1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect ScaleRect(std::span<const uint8_t> frame, const ArgbColours& colours, const PixelRect& part,
                    const PictureGeometry& geometry) {
    const PixelRect drawn = TargetRectOf(part, geometry);
    if (drawn.width <= 0) return {};
    const PixelRect& picture = geometry.picture;
    const TargetPixels& target = geometry.target;
    std::vector<AxisSample> columns(static_cast<size_t>(drawn.width));
    for (int i = 0; i < drawn.width; ++i)
        columns[static_cast<size_t>(i)] = AxisSampleAt(drawn.x - picture.x + i, geometry.width, picture.width);
    // A whole multiple, with the rectangle starting on a frame pixel's first target pixel.
    const int factor = picture.width % geometry.width == 0 && (drawn.x - picture.x) % (picture.width / geometry.width) == 0
                           ? picture.width / geometry.width
                           : 0;
    ScaledRows rows(frame, geometry.width, colours, factor, columns);
    const size_t rowBytes = static_cast<size_t>(drawn.width) * sizeof(uint32_t);
    int lastSource = -1;
    const uint32_t* lastRow = nullptr;
    for (int y = drawn.y; y < drawn.y + drawn.height; ++y) {
        const AxisSample row = AxisSampleAt(y - picture.y, geometry.height, picture.height);
        uint32_t* out = target.pixels + static_cast<size_t>(y) * target.pitch + drawn.x;
        if (row.nextWeight == 0) {
            // A frame row of its own: copied where it was scaled already (the
            // row above, or for a mixed row), else scaled straight into the target.
            const uint32_t* scaled = row.source == lastSource ? lastRow : rows.Find(row.source);
            if (scaled)
                std::memcpy(out, scaled, rowBytes);
            else
                rows.ScaleInto(row.source, out);
            lastSource = row.source;
            lastRow = out;
            continue;
        }
        const uint32_t* upper = rows.Row(row.source);
        const uint32_t* lower = rows.Row(row.source + 1);
        for (int i = 0; i < drawn.width; ++i) out[i] = Mix(upper[i], lower[i], row.nextWeight);
    }
    return drawn;
}

// Covers the whole 16 x 16 square, see-through pixels included. With left = -3 in a wide enough
// frame the result starts at 0 and is 13 wide.
PixelRect PointerRect(const PointerImage& pointer, int width, int height) {
    const int left = std::max(pointer.left, 0), top = std::max(pointer.top, 0);
    const int right = std::min(pointer.left + 16, width), bottom = std::min(pointer.top + 16, height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

void DrawPointer(const PointerImage& pointer, const PictureGeometry& geometry) {
    const TargetPixels& target = geometry.target;
    const PixelRect& picture = geometry.picture;
    // Each target pixel takes the rule of the pointer pixel it shows most of,
    // so a pixel shared by two pointer pixels is changed once.
    const PixelRect area = TargetRectOf({pointer.left, pointer.top, 16, 16}, geometry);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const int dy = SourcePixelAt(y - picture.y, geometry.height, picture.height) - pointer.top;
        if (dy < 0 || dy >= 16) continue;
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
        for (int x = area.x; x < area.x + area.width; ++x) {
            const int dx = SourcePixelAt(x - picture.x, geometry.width, picture.width) - pointer.left;
            if (dx < 0 || dx >= 16) continue;
            const auto bit = static_cast<uint16_t>(0x8000 >> dx);
            if (!(pointer.screenMask[dy] & bit)) row[x] = 0xFF000000u;
            if (pointer.cursorMask[dy] & bit) row[x] ^= 0x00FFFFFFu;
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
