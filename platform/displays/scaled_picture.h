// A frame's colour indices scaled straight into a window's 32-bit pixels,
// one rectangle of the frame at a time, so that a picture in which a few
// pixels changed (a blinking mark, an opened panel) costs only those; the
// rectangles that hold a frame's changed pixels; and the mouse pointer laid
// over the scaled picture.
//
// The scale is area-weighted along each axis: a target pixel takes the
// colours of the frame pixels it covers, each by the share of it that it
// covers. Enlarging, a target pixel covers one frame pixel or parts of two,
// so at a whole factor every pixel is a frame pixel's own colour (as plain
// pixel repetition), and in between only the one target pixel at each edge
// between two frame pixels is a mixture: glyph edges stay a pixel sharp and
// every row and column of a character keeps the whole of at least one target
// row or column, or half of one (no row is dropped, none doubled where its
// neighbour is not). Shrinking (a screen smaller than the frame) an axis
// takes the nearest frame pixel.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/devices/pixel_rect.h"
#include "platform/devices/pointer_image.h"
#include "platform/displays/argb_colours.h"

// A block of 32-bit pixels, row after row, pitch pixels from one row to the next.
struct TargetPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

// Where a width x height frame is shown: picture, a rectangle of target
// pixels; target pixel X of the picture (from its left edge) covers frame
// columns X * width / picture.width to (X + 1) * width / picture.width,
// likewise for rows.
struct PictureGeometry {
    int width = 0, height = 0;
    PixelRect picture;
    TargetPixels target;
};

// One target column or row of the picture: the first frame column or row it
// shows, and the weight (0 to 256) of the next one mixed into it.
struct AxisSample {
    int source = 0;
    int nextWeight = 0;
    bool operator==(const AxisSample&) const = default;
};
// Target offset `at` (0 to pictureSize - 1) from the picture's edge, for a
// frame frameSize pixels across.
AxisSample AxisSampleAt(int at, int frameSize, int pictureSize);

// The frame pixel that target offset `at` shows most of: where the pointer
// over that target pixel points.
int SourcePixelAt(int at, int frameSize, int pictureSize);

// The target pixels (clipped to the target) whose colour depends on the frame
// pixels of part.
PixelRect TargetRectOf(const PixelRect& part, const PictureGeometry& geometry);

// The target pixels of part (TargetRectOf) drawn anew from the frame (colour
// indices, row-major, geometry.width a row) in their colours. Returns the
// target pixels drawn (empty when none are).
PixelRect ScaleRect(std::span<const uint8_t> frame, const ArgbColours& colours, const PixelRect& part,
                    const PictureGeometry& geometry);

// The pointer laid over the scaled picture: every target pixel that shows
// mostly a pointer pixel (SourcePixelAt) turns black where that pixel's
// screen mask is clear, then is inverted where its cursor mask is set. It changes what is there, so the pixels under it
// must have been drawn anew first.
void DrawPointer(const PointerImage& pointer, const PictureGeometry& geometry);
// The frame pixels the pointer covers (clipped to the frame).
PixelRect PointerRect(const PointerImage& pointer, int width, int height);

// The rectangles of a frame that hold its changed pixels (one span a row),
// top to bottom: bands of rows (bands fewer than joinGapRows apart joined
// into one), each as wide as the spans in it.
void ChangedRects(std::span<const RowSpan> changed, int joinGapRows, std::vector<PixelRect>& rects);
