// Nearest-neighbour scaling of an area of the frame into window pixels, and
// the areas in which a frame changed.
#include "platform/displays/scaled_picture.h"

#include <algorithm>
#include <cstring>

PixelRect ScaleArea(const std::vector<uint32_t>& frame, int width, int height, PixelRect area, const PixelRect& picture,
                    const TargetPixels& target) {
    const int firstRow = std::max(area.y, 0), endRow = std::min(area.y + area.height, height);
    const int firstColumn = std::max(area.x, 0), endColumn = std::min(area.x + area.width, width);
    if (firstRow >= endRow || firstColumn >= endColumn || picture.width <= 0 || picture.height <= 0) return {};
    // Target rows whose frame row falls in the area: Y - picture.y from
    // ceil(firstRow * h / height) up to ceil(endRow * h / height); the same for columns.
    const auto ceilDiv = [](long long a, long long b) { return static_cast<int>((a + b - 1) / b); };
    const int top = std::max(picture.y + ceilDiv(static_cast<long long>(firstRow) * picture.height, height), 0);
    const int bottom = std::min(picture.y + ceilDiv(static_cast<long long>(endRow) * picture.height, height), target.height);
    const int left = std::max(picture.x + ceilDiv(static_cast<long long>(firstColumn) * picture.width, width), 0);
    const int right = std::min(picture.x + ceilDiv(static_cast<long long>(endColumn) * picture.width, width), target.width);
    if (top >= bottom || left >= right) return {};
    std::vector<int> column(static_cast<size_t>(right - left));
    for (int x = left; x < right; ++x)
        column[static_cast<size_t>(x - left)] = static_cast<int>(static_cast<long long>(x - picture.x) * width / picture.width);
    int lastSource = -1;
    uint32_t* lastRow = nullptr;
    for (int y = top; y < bottom; ++y) {
        const int source = static_cast<int>(static_cast<long long>(y - picture.y) * height / picture.height);
        uint32_t* out = target.pixels + static_cast<size_t>(y) * target.pitch + left;
        if (source == lastSource) {
            std::memcpy(out, lastRow, column.size() * sizeof(uint32_t));  // a repeated row, as it was just drawn
        } else {
            const uint32_t* in = frame.data() + static_cast<size_t>(source) * width;
            for (size_t i = 0; i < column.size(); ++i) out[i] = in[column[i]];
        }
        lastSource = source;
        lastRow = out;
    }
    return {left, top, right - left, bottom - top};
}

std::vector<std::pair<int, int>> ChangedBands(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now,
                                              int width, int joinGapRows) {
    if (width <= 0) return {};
    const int rows = static_cast<int>(now.size() / width);
    if (before.size() != now.size()) return {{0, rows}};
    std::vector<std::pair<int, int>> bands;
    for (int row = 0; row < rows; ++row) {
        const size_t at = static_cast<size_t>(row) * width;
        if (std::memcmp(before.data() + at, now.data() + at, static_cast<size_t>(width) * sizeof(uint32_t)) == 0) continue;
        if (!bands.empty() && row - bands.back().second < joinGapRows) bands.back().second = row + 1;
        else bands.emplace_back(row, row + 1);
    }
    return bands;
}

void ChangedAreas(std::span<const RowSpan> changed, int joinGapRows, std::vector<PixelRect>& areas) {
    areas.clear();
    int end = 0;  // the row after the last one of the last area
    for (int row = 0; row < static_cast<int>(changed.size()); ++row) {
        const RowSpan span = changed[static_cast<size_t>(row)];
        if (span.Empty()) continue;
        if (!areas.empty() && row - end < joinGapRows) {
            PixelRect& area = areas.back();
            const int right = std::max(area.x + area.width, span.end);
            area.x = std::min(area.x, span.first);
            area.width = right - area.x;
            area.height = row + 1 - area.y;
        } else {
            areas.push_back({span.first, row, span.end - span.first, 1});
        }
        end = row + 1;
    }
}
