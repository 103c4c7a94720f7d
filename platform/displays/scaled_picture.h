// The frame's 32-bit colour scaled by nearest neighbour into a window's
// pixels, a band of rows at a time, so that a picture in which a few rows
// changed (a blinking mark) costs only those rows.
#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A block of 32-bit pixels, row after row, pitch pixels from one row to the
// next: rows top .. top + height - 1 of a window width pixels wide (a window
// may be drawn whole, top 0, or a few rows at a time).
struct TargetPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    int top = 0;
};

// The rows [firstRow, endRow) of a width x height frame (of those rows, the
// columns [firstColumn, endColumn)) drawn into picture, a rectangle of target
// (clipped to it): target pixel (X, Y) of the picture shows frame pixel
// ((X - picture.x) * width / picture.width, likewise for Y). Returns the part
// of target that was drawn (empty when nothing was), in window coordinates.
PixelRect ScaleRows(const std::vector<uint32_t>& frame, int width, int height, int firstRow, int endRow,
                    const PixelRect& picture, const TargetPixels& target, int firstColumn = 0,
                    int endColumn = std::numeric_limits<int>::max());

// The window pixels [first, end) along one axis that show the frame pixels
// [firstPixel, endPixel) of a frame frameSize pixels long drawn from window
// pixel pictureStart on, pictureSize long (not clipped).
std::pair<int, int> WindowSpanOf(int firstPixel, int endPixel, int frameSize, int pictureStart, int pictureSize);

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
