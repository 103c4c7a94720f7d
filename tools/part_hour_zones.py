"""The areas whose standard offset is not a whole hour (India +5:30, Nepal
+5:45, Newfoundland -3:30, Chatham +12:45, ...), which the VGA zone finder
tests after the 24 whole-hour zones (V30TZFR.DAT).

A pixel of a whole-hour zone Z (zones.py) belongs to a part-hour area when,
among its sample points whose offset falls to Z, those of one part-hour
offset outvote those of the whole hour; the sea near a coast takes the area
of the land pixel whose zone it takes.  So every area lies inside the
whole-hour zone its offset is cut to: India inside zone 19.

Each area is drawn as the finder draws the whole-hour zones: an outline of
exactly its border pixels, and one fill point inside each part of its
interior.  Zones are written in the programs' convention, hours west of
Greenwich from 0 to under 24 with the fraction kept (India 18.5).
"""
import numpy as np
from scipy import ndimage

import finder
import gvmap
import polylines
import raster
import zones

NONE = -1.0
_FOUR = ndimage.generate_binary_structure(2, 1)


def part_hour_grid(samples, zone_grid, from_land, source):
    """Zone (hours west, fraction kept) of every pixel of a part-hour area,
    NONE elsewhere, over the grid of zones.zone_grid (before any place
    claims its pixel)."""
    known = samples.offset[~np.isnan(samples.offset)]
    offsets = sorted(float(o) for o in np.unique(known) if o != np.trunc(o))
    key = np.full(samples.offset.shape, -1)
    for i, offset in enumerate(offsets):
        key[samples.offset == offset] = i
    whole = ~np.isnan(samples.offset) & (samples.offset == np.trunc(samples.offset))
    key[whole] = len(offsets) + (-np.trunc(samples.offset[whole])).astype(int) % 24
    votes = samples.votes(key, len(offsets) + 24)
    cut = np.array([zones.zone_of_offset(o) for o in offsets], dtype=int)
    own = np.where(cut[None, None, :] == zone_grid[:, :, None], votes[:, :, :len(offsets)], -1)
    whole_votes = np.take_along_axis(votes[:, :, len(offsets):], zone_grid[:, :, None].astype(int), axis=2)[:, :, 0]
    best = np.argmax(own, axis=2)
    exact = np.array([zones.exact_zone(o) for o in offsets])
    grid = np.where(from_land & (own.max(axis=2) > whole_votes), exact[best], NONE)
    return grid[source]


def area_blocks(grid):
    """(zone, fill points, polylines) of each part-hour zone, by zone number;
    points are screen pixels."""
    blocks = []
    for zone in sorted(set(np.unique(grid).tolist()) - {NONE}):
        inside = grid[1:-1, 1:-1] == zone            # rows 48-445, columns 64-638
        border, interior = raster.outline_and_interior(inside)
        labels, count = ndimage.label(interior, structure=_FOUR)
        firsts = ndimage.find_objects(labels)
        seeds = []
        for label, box in enumerate(firsts, start=1):
            ys, xs = np.nonzero(labels[box] == label)
            seeds.append((int(xs[0] + box[1].start + 64), int(ys[0] + box[0].start + 48)))
        ys, xs = np.nonzero(border)
        blocks.append((zone, seeds, polylines.exact_polylines(list(zip((xs + 64).tolist(), (ys + 48).tolist())))))
    return blocks


def parse_file(text):
    """(zone, fill points, polylines) of each block of V30TZFR.DAT, points as
    screen pixels, as the program reads them."""
    blocks, rest = [], text.split('\n')
    while rest and rest[0]:
        zone, count = (float(t) for t in rest[0].split(','))
        seeds = [p for line in finder.parse_blocks('\n'.join(rest[1:1 + int(count)] + ['9999,9999']))[0]
                 for p in line]
        end = rest.index('9999,9999')
        blocks.append((zone, seeds, finder.parse_blocks('\n'.join(rest[1 + int(count):end + 1]))[0]))
        rest = rest[end + 1:]
    return blocks


def run_finder(blocks):
    """Part-hour zone that the finder's passes give every screen pixel
    (480 x 640), NONE where none covers it; blocks as area_blocks gives them."""
    found = np.full((480, 640), NONE)
    for zone, seeds, lines in blocks:
        canvas = finder.draw_block(lines)
        for x, y in seeds:
            raster.flood_fill(canvas, x, y, finder.FILL, finder.FILL)
        found[(canvas == finder.FILL) & (found == NONE)] = zone
    found[gvmap.VGA_TOP, :] = found[gvmap.VGA_BOTTOM, :] = NONE    # the frame lines
    found[:, gvmap.VGA_LEFT] = found[:, gvmap.VGA_RIGHT] = NONE
    return found
