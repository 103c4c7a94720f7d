// A frame's colour indices scaled by nearest neighbour straight into a
// window's 32-bit pixels, one rectangle of the frame at a time, so that a
// picture in which a few pixels changed (a blinking mark, an opened panel)
// costs only those; the rectangles that hold a frame's changed pixels; and
// the mouse pointer laid over the scaled picture.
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
// pixels; target pixel (X, Y) of the picture shows frame pixel
// ((X - picture.x) * width / picture.width, likewise for Y).
struct PictureGeometry {
    int width = 0, height = 0;
    PixelRect picture;
    TargetPixels target;
};

// The target pixels (clipped to the target) that show the frame pixels of part.
PixelRect TargetRectOf(const PixelRect& part, const PictureGeometry& geometry);

// The frame pixels of part (colour indices, row-major, geometry.width a row)
// drawn in their colours into the target. Returns the target pixels drawn
// (empty when none are).
PixelRect ScaleRect(std::span<const uint8_t> frame, const ArgbColours& colours, const PixelRect& part,
                    const PictureGeometry& geometry);

// The pointer laid over the scaled picture: every target pixel of a pointer
// pixel turns black where the screen mask is clear, then is inverted where
// the cursor mask is set. It changes what is there, so the pixels under it
// must have been drawn anew first.
void DrawPointer(const PointerImage& pointer, const PictureGeometry& geometry);
// The frame pixels the pointer covers (clipped to the frame).
PixelRect PointerRect(const PointerImage& pointer, int width, int height);

// The rectangles of a frame that hold its changed pixels (one span a row),
// top to bottom: bands of rows (bands fewer than joinGapRows apart joined
// into one), each as wide as the spans in it.
void ChangedRects(std::span<const RowSpan> changed, int joinGapRows, std::vector<PixelRect>& rects);
