#!/usr/bin/python3
"""Generates MAPC30.DAT, the CGA world picture: land in colour 2 (magenta)
on black water, nothing but colours 0 and 2 inside the map frame.

Why only 0 and 2: the CGA map paints daylight with a flood fill in colour 1
that stops at colour 2, and lays the day/night line over the picture with
OR in colour 2.  With land in 2 the line stays a closed colour-2 border over
land and sea alike, and the daylight shows as cyan sea beside magenta land;
any colour 1 or 3 in the picture would let the paint through or mix with the
line.  Enclosed seas (a strait narrower than a pixel) get a one-pixel channel
to the ocean so the daylight reaches them, and the Panama canal is cut so
that it reaches the Caribbean from the Pacific; lakes stay closed and black.

Also writes preview pictures: the image itself and the map composed for
three instants the way the program composes it.

usage: make_cga.py DATA_DIR PREVIEW_DIR
"""
import math
import sys
from collections import deque

import numpy as np
from PIL import Image
from scipy import ndimage

import gvmap
import raster
import world_sources as ws

LAND_SHARE = 0.3
# Canals cut through land one pixel wide, so that the daylight reaches the
# Caribbean from the Pacific as ships do: (latitude, east longitude).
CANALS = {'Panama': (9.0, -79.6)}
LAND, WATER = 2, 0
_FOUR = ndimage.generate_binary_structure(2, 1)


def cga_rows():
    edges = gvmap.cga_row_edge_latitude(np.arange(gvmap.CGA_TOP, gvmap.CGA_BOTTOM + 2))
    return [(r, edges[i], edges[i + 1]) for i, r in enumerate(range(gvmap.CGA_TOP, gvmap.CGA_BOTTOM + 1))]


def sample(grid):
    shares, _ = ws.aggregate(cga_rows(), lambda east: gvmap.cga_longitude_to_x(-east),
                             gvmap.CGA_LEFT, gvmap.CGA_RIGHT, np.zeros(grid.shape, np.float32),
                             grid, 0.5)
    return np.array([shares[r] for r in range(gvmap.CGA_TOP, gvmap.CGA_BOTTOM + 1)])


def open_enclosed_seas(water, lake):
    """Joins every closed body of sea water to the ocean by the cheapest
    four-connected path through land (fewest land pixels turned to water)."""
    labels, count = ndimage.label(water, structure=_FOUR)
    sizes = np.bincount(labels.ravel())
    sizes[0] = 0
    ocean = np.argmax(sizes)
    h, w = water.shape
    for label in range(1, count + 1):
        if label == ocean:
            continue
        body = labels == label
        if lake[body].mean() >= 0.5:
            continue
        # 0-1 breadth-first search from the body to the ocean.
        cost = np.full(water.shape, np.inf)
        back = {}
        queue = deque()
        for y, x in zip(*np.nonzero(body)):
            cost[y, x] = 0
            queue.append((y, x))
        goal = None
        while queue:
            y, x = queue.popleft()
            if labels[y, x] == ocean:
                goal = (y, x)
                break
            for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                if 0 <= ny < h and 0 <= nx < w:
                    step = 0 if water[ny, nx] else 1
                    if cost[y, x] + step < cost[ny, nx]:
                        cost[ny, nx] = cost[y, x] + step
                        back[(ny, nx)] = (y, x)
                        if step:
                            queue.append((ny, nx))
                        else:
                            queue.appendleft((ny, nx))
        node = goal
        while node is not None and not body[node]:
            water[node] = True
            node = back.get(node)
    return water


def world_picture():
    elevation = ws.elevation_m()
    land, lakes = ws.land_and_lakes(elevation)
    islands = ws.island_shares(cga_rows(), lambda east: gvmap.cga_longitude_to_x(-east),
                               gvmap.CGA_LEFT, gvmap.CGA_RIGHT)
    island = np.array([islands[r] for r in range(gvmap.CGA_TOP, gvmap.CGA_BOTTOM + 1)])
    is_land = np.maximum(sample(land), island) >= LAND_SHARE
    lake = sample(lakes) >= 0.5
    water = ~is_land
    inside = water[1:-1, 1:-1]   # within the frame lines
    water[1:-1, 1:-1] = open_enclosed_seas(inside.copy(), lake[1:-1, 1:-1])
    for lat, east in CANALS.values():
        water[int(gvmap.cga_latitude_to_y(lat)) - gvmap.CGA_TOP,
              int(gvmap.cga_longitude_to_x(-east)) - gvmap.CGA_LEFT] = True
    screen = np.zeros((200, 320), dtype=np.uint8)
    screen[gvmap.CGA_TOP:gvmap.CGA_BOTTOM + 1, gvmap.CGA_LEFT:gvmap.CGA_RIGHT + 1] = \
        np.where(water, WATER, LAND)
    return screen


# --- the program's composition, for the previews -------------------------

def _hours_to_x(h):
    return h * 288.0 / 24.0 + 30.0


def _lat_to_y(phi):
    return int(gvmap.cga_latitude_to_y(phi))


def _boundary_latitude(h, t, e_hours):
    c = math.cos((180.0 - (h + e_hours) * 15.0) * math.pi / 180.0)
    a = math.degrees(math.atan(t / c)) if c else 90.0
    if a < 0:
        a += 180.0
    a = min(a, 170.0)
    return a


def compose(base, gmt_hours, decl_deg, e_hours):
    """The map as ComposeCgaMap builds it (without labels and symbols)."""
    t_hours = 36.0 - gmt_hours
    if t_hours > 24:
        t_hours -= 24
    k = min(int(_hours_to_x(t_hours)) + 1, 318)
    screen = np.zeros_like(base)
    for c in range(31, 319):
        dest = c - k + 30 if c > k else c - k + 318
        screen[0:187, dest] = base[0:187, c]
    terminator = np.zeros_like(base)
    if abs(decl_deg) < 0.4:
        for h in (6 - e_hours, 18 - e_hours):
            x = int(round(_hours_to_x(h)))
            terminator[18:187, x] = 2
    else:
        t = math.tan(math.radians(decl_deg))
        last = None
        for i in range(49):
            h = i * 0.5
            a = max(20.0, _boundary_latitude(h, t, e_hours))
            point = (int(round(_hours_to_x(h))), _lat_to_y(a - 90))
            if last:
                raster.draw_line(terminator, *last, *point, 2)
            else:
                terminator[point[1], point[0]] = 2
            last = point
    raster.draw_box(screen, 30, 18, 319, 186, 2)
    screen |= terminator
    t = math.tan(math.radians(decl_deg))
    for h in (11.9, 12.2, 11.7, 12.4, 11.5, 12.6, 11.3, 12.8, 11.1, 13.0,
              10.9, 13.2, 10.7, 13.4, 10.5, 13.6, 10.3, 13.8, 10.1, 14.0):
        a = _boundary_latitude(h, t, e_hours)
        if decl_deg > 0:
            a = 170.0
        x, y = int(round(_hours_to_x(h))), _lat_to_y(a - 90)
        if y + 3 < 200 and screen[y + 2, x] == 0 and screen[y + 3, x] == 0:
            raster.flood_fill(screen, x, y + 2, 1, 2)
    y, x = _lat_to_y(-58), 165
    while screen[y, x] == 2:
        x -= 1
    raster.flood_fill(screen, x, y, 1, 2)
    screen ^= terminator
    raster.draw_box(screen, 30, 18, 319, 186, 2)
    return screen


CGA_COLOURS = np.array([(0, 0, 0), (85, 255, 255), (255, 85, 255), (255, 255, 255)], np.uint8)


def save_preview(screen, path):
    Image.fromarray(CGA_COLOURS[screen]).resize((960, 600), Image.NEAREST).save(path)


def main(data_dir, preview_dir):
    base = world_picture()
    gvmap.write_if_changed(f'{data_dir}/MAPC30.DAT', gvmap.cga_image(base))
    save_preview(base, f'{preview_dir}/cga.png')
    instants = [('june', 15.5, 23.4, -0.03), ('march', 8.0, -0.3, -0.12),
                ('december', 21.0, -23.4, 0.03)]
    for name, gmt, decl, eot in instants:
        save_preview(compose(base, gmt, decl, eot), f'{preview_dir}/cga_{name}.png')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
