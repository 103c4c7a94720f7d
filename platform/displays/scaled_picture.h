// The frame's 32-bit colour scaled by nearest neighbour into a window's
// pixels, a band of rows at a time, so that a picture in which a few rows
// changed (a blinking mark) costs only those rows.
#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A block of 32-bit pixels, row after row, pitch pixels from one row to the next.
struct TargetPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// The rows [firstRow, endRow) of a width x height frame drawn into picture, a
// rectangle of target (clipped to it): target pixel (X, Y) of the picture
// shows frame pixel ((X - picture.x) * width / picture.width, likewise for Y).
// Returns the part of target that was drawn (empty when nothing was).
PixelRect ScaleRows(const std::vector<uint32_t>& frame, int width, int height, int firstRow, int endRow,
                    const PixelRect& picture, const TargetPixels& target);

// The bands [first, end) of rows in which two frames of this width differ,
// top to bottom; bands fewer than joinGapRows apart are joined into one.
// None when the frames are the same, one of every row when their sizes differ.
std::vector<std::pair<int, int>> ChangedBands(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now,
                                              int width, int joinGapRows);
// The same for frames of one byte a pixel (colour indices).
std::vector<std::pair<int, int>> ChangedBands(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                                              int joinGapRows);
// The columns [first, end) in which the rows [firstRow, endRow) of two frames
// of one byte a pixel and of this width differ; {0, 0} when they do not.
std::pair<int, int> ChangedColumns(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                                   int firstRow, int endRow);
