// The frame's 32-bit colour scaled by nearest neighbour into a window's
// pixels, an area at a time, so that a picture in which a few spots changed
// (a blinking mark, the clock's digits) costs only those.
#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/devices/row_span.h"

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A block of 32-bit pixels, row after row, pitch pixels from one row to the next.
struct TargetPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// The pixels of area (a rectangle of a width x height frame) drawn into
// picture, a rectangle of target (clipped to it): target pixel (X, Y) of the
// picture shows frame pixel ((X - picture.x) * width / picture.width,
// likewise for Y). Returns the part of target that was drawn (empty when
// nothing was).
PixelRect ScaleArea(const std::vector<uint32_t>& frame, int width, int height, PixelRect area, const PixelRect& picture,
                    const TargetPixels& target);

// The bands [first, end) of rows in which two frames of this width differ,
// top to bottom; bands fewer than joinGapRows apart are joined into one.
// None when the frames are the same, one of every row when their sizes differ.
std::vector<std::pair<int, int>> ChangedBands(const std::vector<uint32_t>& before, const std::vector<uint32_t>& now,
                                              int width, int joinGapRows);
// The areas of a frame that hold its changed pixels (one span a row), top
// to bottom: rows with spans fewer than joinGapRows apart make one area, as
// wide as their spans together.
void ChangedAreas(std::span<const RowSpan> changed, int joinGapRows, std::vector<PixelRect>& areas);
