// Differences between two indexed pictures, told in runs of rows.
#include "support/picture_difference.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/devices/vga.h"
#include "platform/displays/png_file.h"

namespace {

// Consecutive changed rows and the columns their changes span.
struct ChangedRows {
    // Both ends are inclusive, so a single changed pixel has equal firsts and lasts.
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
};

// So many runs are named; a whole changed picture is told by its count.
constexpr size_t kRunsNamed = 8;

// Scans the pictures row by row, counting the changed pixels on the way. Both must have the same
// size, since recorded is read at the coordinates of now; PictureDifference compares the sizes
// before it calls this.
std::vector<ChangedRows> RunsOfChangedRows(const IndexedImage& recorded, const IndexedImage& now, int& pixels) {
    std::vector<ChangedRows> runs;
    pixels = 0;
    for (int y = 0; y < now.height; ++y) {
        // -1 stands for no change found yet in this row; last ends up at the rightmost one.
        int first = -1, last = -1;
        for (int x = 0; x < now.width; ++x) {
            if (recorded.At(x, y) == now.At(x, y)) continue;
            if (first < 0) first = x;
            last = x;
            ++pixels;
        }
        if (first < 0) continue;
        // Only the directly following row joins a run, widening its columns to cover both: row 12
        // with columns 100-110 and row 13 with columns 105-131 become rows 12-13, columns 100-131,
        // while a next change in row 15 starts a new run.
        if (!runs.empty() && runs.back().lastRow == y - 1) {
            ChangedRows& run = runs.back();
            run.lastRow = y;
            run.firstColumn = std::min(run.firstColumn, first);
            run.lastColumn = std::max(run.lastColumn, last);
        } else {
            runs.push_back({y, y, first, last});
        }
    }
    return runs;
}

// "a" or "a-b" after the singular or plural word.
std::string Range(const char* word, int first, int last) {
    // Equal ends give "row 200", different ones "rows 12-14".
    return first == last ? std::string(word) + " " + std::to_string(first)
                         : std::string(word) + "s " + std::to_string(first) + "-" + std::to_string(last);
}

// Ten runs give the first eight in full and then " and 2 more runs of rows".
std::string RowsText(const std::vector<ChangedRows>& runs) {
    std::string text;
    for (size_t i = 0; i < runs.size() && i < kRunsNamed; ++i) {
        const ChangedRows& run = runs[i];
        text += (i > 0 ? ", " : "") + Range("row", run.firstRow, run.lastRow) + " (" +
                Range("column", run.firstColumn, run.lastColumn) + ")";
    }
    if (runs.size() > kRunsNamed) text += " and " + std::to_string(runs.size() - kRunsNamed) + " more runs of rows";
    return text;
}

// When the palettes differ in length, only the two counts are told, as comparing entry by entry
// could run past the shorter one. An empty result means equal palettes.
std::string PaletteText(const IndexedImage& recorded, const IndexedImage& now) {
    if (recorded.palette.size() != now.palette.size())
        return std::to_string(now.palette.size()) + " palette entries, recorded " +
               std::to_string(recorded.palette.size());
    std::string entries;
    for (size_t i = 0; i < now.palette.size(); ++i)
        if (recorded.palette[i] != now.palette[i]) entries += (entries.empty() ? "" : ", ") + std::to_string(i);
    return entries.empty() ? "" : "palette entries " + entries;
}

}  // namespace

std::string PictureDifference(const IndexedImage& recorded, const IndexedImage& now) {
    if (recorded.width != now.width || recorded.height != now.height)
        return "size " + std::to_string(now.width) + "x" + std::to_string(now.height) + ", recorded " +
               std::to_string(recorded.width) + "x" + std::to_string(recorded.height);
    std::string text = PaletteText(recorded, now);
    int pixels = 0;
    const std::vector<ChangedRows> runs = RunsOfChangedRows(recorded, now, pixels);
    if (!runs.empty())
        text += (text.empty() ? "" : "; ") + std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels") +
                " in " + RowsText(runs);
    return text;
}

Result<void> WriteDifferencePicture(const std::filesystem::path& file, const IndexedImage& recorded,
                                    const IndexedImage& now) {
    // Each recorded colour as a dark grey of its brightness (8 to 23 of 63),
    // the same grey tinted red across every row with a change, so that even
    // one changed pixel is found at a glance, and the changed pixels in red.
    std::vector<Rgb666> palette;
    for (const auto& [red, green, blue] : recorded.palette) {
        // The weights 3, 6 and 1 add up to 10, so white (255, 255, 255) gives 255 / 16 = 15 and
        // thus grey 23, while black gives 8.
        const auto grey = static_cast<uint8_t>(8 + (red * 3 + green * 6 + blue) / 10 / 16);
        palette.push_back({grey, grey, grey});
    }
    // The new palette holds n greys, then their n tinted twins, then red: with 16 recorded
    // colours, grey i has its twin at i + 16, and red is entry 32.
    const auto tinted = static_cast<uint8_t>(palette.size());
    for (size_t i = 0; i < tinted; ++i) palette.push_back({static_cast<uint8_t>(palette[i].red + 16), palette[i].green, palette[i].blue});
    const auto changed = static_cast<uint8_t>(palette.size());
    palette.push_back({63, 0, 0});
    std::vector<uint8_t> pixels = recorded.indices;
    const auto width = static_cast<size_t>(recorded.width);
    for (size_t row = 0; row < pixels.size(); row += width) {
        const auto first = pixels.begin() + static_cast<std::ptrdiff_t>(row), last = first + recorded.width;
        // A row without changes keeps its recorded indices, which now select the plain greys.
        if (std::equal(first, last, now.indices.begin() + static_cast<std::ptrdiff_t>(row))) continue;
        for (size_t i = row; i < row + width; ++i)
            pixels[i] = now.indices[i] != recorded.indices[i] ? changed : static_cast<uint8_t>(pixels[i] + tinted);
    }
    return WriteIndexedPng(file, recorded.width, recorded.height, pixels, palette);
}
