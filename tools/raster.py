"""Pixel drawing as the programs' graphics services do it: lines between
whole pixels (Bresenham) and four-connected flood fills bounded by a colour.
Used to check the zone outlines and the CGA picture by running the programs'
fills on them."""
import numpy as np
from scipy import ndimage

_FOUR = ndimage.generate_binary_structure(2, 1)


def line_pixels(x0, y0, x1, y1):
    """The pixels of a line from (x0, y0) to (x1, y1), both ends included."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    x, y = x0, y0
    pixels = []
    while True:
        pixels.append((x, y))
        if x == x1 and y == y1:
            return pixels
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x += sx
        if e2 <= dx:
            err += dx
            y += sy


def draw_line(canvas, x0, y0, x1, y1, colour):
    h, w = canvas.shape
    for x, y in line_pixels(x0, y0, x1, y1):
        if 0 <= x < w and 0 <= y < h:
            canvas[y, x] = colour


def draw_box(canvas, x0, y0, x1, y1, colour):
    canvas[y0, x0:x1 + 1] = colour
    canvas[y1, x0:x1 + 1] = colour
    canvas[y0:y1 + 1, x0] = colour
    canvas[y0:y1 + 1, x1] = colour


def flood_fill(canvas, x, y, fill, border):
    """Paints fill over the four-connected region of non-border pixels that
    holds (x, y); nothing happens when the seed has the border colour."""
    h, w = canvas.shape
    if not (0 <= x < w and 0 <= y < h) or canvas[y, x] == border:
        return
    labels, _ = ndimage.label(canvas != border, structure=_FOUR)
    canvas[labels == labels[y, x]] = fill


def outline_and_interior(inside):
    """The pixels of a region that must be drawn so that fills from its
    interior cover it and stop at its edge (those with a four-neighbour
    outside it), and the rest.  The frame around the array closes the
    region, as the map frame does on screen."""
    padded = np.pad(inside, 1, constant_values=True)
    all_four = padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:]
    return inside & ~all_four, inside & all_four
