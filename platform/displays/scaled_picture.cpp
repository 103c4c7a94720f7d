// Nearest-neighbour scaling of a band of frame rows into window pixels, and
// the band of rows in which two frames differ.
#include "platform/displays/scaled_picture.h"

#include <algorithm>
#include <cstring>

PixelRect ScaleRows(const std::vector<uint32_t>& frame, int width, int height, int firstRow, int endRow,
                    const PixelRect& picture, const TargetPixels& target) {
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, height);
    if (firstRow >= endRow || picture.width <= 0 || picture.height <= 0 || width <= 0) return {};
    // Target rows whose frame row falls in the band: Y - picture.y from
    // ceil(firstRow * h / height) up to ceil(endRow * h / height).
    const auto ceilDiv = [](long long a, long long b) { return static_cast<int>((a + b - 1) / b); };
    const int top = std::max(picture.y + ceilDiv(static_cast<long long>(firstRow) * picture.height, height), 0);
    const int bottom = std::min(picture.y + ceilDiv(static_cast<long long>(endRow) * picture.height, height), target.height);
    const int left = std::max(picture.x, 0), right = std::min(picture.x + picture.width, target.width);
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

namespace {
// Rows of rowBytes bytes each.
std::vector<std::pair<int, int>> ChangedByteBands(const uint8_t* before, size_t beforeBytes, const uint8_t* now,
                                                  size_t nowBytes, size_t rowBytes, int joinGapRows) {
    if (rowBytes == 0) return {};
    const int rows = static_cast<int>(nowBytes / rowBytes);
    if (beforeBytes != nowBytes) return {{0, rows}};
    std::vector<std::pair<int, int>> bands;
    for (int row = 0; row < rows; ++row) {
        const size_t at = static_cast<size_t>(row) * rowBytes;
        if (std::memcmp(before + at, now + at, rowBytes) == 0) continue;
        if (!bands.empty() && row - bands.back().second < joinGapRows) bands.back().second = row + 1;
        else bands.emplace_back(row, row + 1);
    }
    return bands;
}
}  // namespace

std::vector<std::pair<int, int>> ChangedBands(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now,
                                              int width, int joinGapRows) {
    if (width <= 0) return {};
    return ChangedByteBands(reinterpret_cast<const uint8_t*>(before.data()), before.size() * 4,
                            reinterpret_cast<const uint8_t*>(now.data()), now.size() * 4, static_cast<size_t>(width) * 4,
                            joinGapRows);
}

std::vector<std::pair<int, int>> ChangedBands(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                                              int joinGapRows) {
    if (width <= 0) return {};
    return ChangedByteBands(before.data(), before.size(), now.data(), now.size(), static_cast<size_t>(width), joinGapRows);
}

std::pair<int, int> ChangedColumns(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                                   int firstRow, int endRow) {
    if (width <= 0 || before.size() != now.size()) return {0, std::max(width, 0)};
    int first = width, end = 0;
    for (int row = std::max(firstRow, 0); row < endRow && static_cast<size_t>(row + 1) * width <= now.size(); ++row) {
        const uint8_t* a = before.data() + static_cast<size_t>(row) * width;
        const uint8_t* b = now.data() + static_cast<size_t>(row) * width;
        if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) continue;
        int left = 0, right = width;
        while (left < first && a[left] == b[left]) ++left;
        first = std::min(first, left);
        while (right > end && a[right - 1] == b[right - 1]) --right;
        end = std::max(end, right);
    }
    return first < end ? std::pair{first, end} : std::pair{0, 0};
}
