#!/usr/bin/python3
"""Generates the two VGA map pictures as plane files, with their COPY batch
files and preview pictures.

Map 1 (ELEVMAP.*): water 1, then the elevation classes 2 to 6 (0-1,000,
1,000-2,000, 2,000-5,000, 5,000-10,000, 10,000 feet and more), with sparse
snow carets in attribute 7 on class-6 ground of 12,000 feet and more.
Map 2 (NATMAP.*): water 1 and the land types of the Natural Earth raster.
Each pixel is sampled through the inverse of the map projection: the source
cells whose centres fall inside the pixel decide it.  A pixel is land when
at least LAND_SHARE of its cells are land, or an island centred in it covers
that share of it by its full-resolution area (world_sources.island_shares),
and its elevation is a high quantile of its land cells, so that narrow
ranges and islands survive.

usage: make_maps.py DATA_DIR PREVIEW_DIR
"""
import sys

import numpy as np
from PIL import Image
from scipy import ndimage

import gvmap
import palette
import world_sources as ws

LAND_SHARE = 0.25
ELEVATION_QUANTILE = 0.9
FOOT_M = 0.3048
CLASS_TOPS_FT = [1000, 2000, 5000, 10000]   # classes 2, 3, 4, 5; above: 6
SNOW_FT = 12000
NE_WATER_BLUE_EXCESS = 8    # blue above red: the raster's sea, lakes and coast blends
NE_ICE_BRIGHTNESS = 215
ICE = 7
ICE_LATITUDE = 60.0
SNOW_STEP_X, SNOW_STEP_Y = 6, 4

# Map 2's land types, each with reference colours of the Natural Earth
# raster (sampled from it: Amazon, taiga; western Europe, Indian plain;
# steppe, Australian scrub; Sahara; Siberian tundra, Tibet; ice sheets).
# A land pixel takes the type of the nearest reference colour; the types are
# the attributes of map 2's palette whose colours show them (2 dark green
# forest, 5 green grassland, 3 ochre dry grass and scrub, 6 sand desert,
# 4 brown tundra and high plateaux, 7 white ice).
NATURAL_TYPES = [
    (2, [(167, 199, 171), (168, 194, 167), (180, 205, 172)]),
    (5, [(208, 218, 182), (224, 225, 188), (230, 228, 188)]),
    (3, [(225, 215, 187), (227, 214, 186)]),
    (6, [(241, 236, 215), (242, 234, 215), (238, 230, 205)]),
    (4, [(222, 222, 215), (208, 210, 210), (190, 195, 192)]),
    (7, [(226, 233, 243), (242, 245, 249), (235, 240, 247)]),
]


def vga_rows():
    edges = gvmap.row_edge_latitude(np.arange(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 2))
    return [(r, edges[i], edges[i + 1]) for i, r in enumerate(range(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 1))]


def vga_columns_of_east(east):
    return gvmap.longitude_to_x(-east)


def sample_vga(elevation, land):
    """Land shares of the VGA map's pixels (the cells' share, or an island's
    where larger) and the elevation quantile of their land cells."""
    shares, quants = ws.aggregate(vga_rows(), vga_columns_of_east, gvmap.VGA_LEFT,
                                  gvmap.VGA_RIGHT, elevation, land, ELEVATION_QUANTILE)
    islands = ws.island_shares(vga_rows(), vga_columns_of_east, gvmap.VGA_LEFT, gvmap.VGA_RIGHT)
    rows = range(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 1)
    return np.array([np.maximum(shares[r], islands[r]) for r in rows]), np.array([quants[r] for r in rows])


def elevation_classes(is_land, elev_m):
    feet = np.nan_to_num(elev_m, nan=0.0) / FOOT_M
    classes = np.full(is_land.shape, 6, dtype=np.uint8)
    for cls, top in reversed(list(enumerate(CLASS_TOPS_FT, start=2))):
        classes[feet < top] = cls
    classes[~is_land] = 1
    return classes


def add_snow(classes, elev_m):
    """Snow carets (three pixels like the colour chart's) on a sparse,
    staggered lattice (every SNOW_STEP_X columns and SNOW_STEP_Y rows), where
    all three pixels are class 6 and snowy."""
    snowy = (classes == 6) & (np.nan_to_num(elev_m, nan=0.0) >= SNOW_FT * FOOT_M)
    h, w = classes.shape
    for y in range(SNOW_STEP_Y, h, SNOW_STEP_Y):
        first = 1 + (y // SNOW_STEP_Y) % 2 * (SNOW_STEP_X // 2)
        for x in range(first, w - 1, SNOW_STEP_X):
            if snowy[y, x - 1] and snowy[y, x + 1] and snowy[y - 1, x]:
                classes[y, x - 1] = classes[y, x + 1] = classes[y - 1, x] = 7


def natural_land_colours():
    """The Natural Earth raster with every cell of water, or of the raster's
    blend of coast and water (bluish and not as bright as ice), given the
    colour of the nearest land cell, so that coastal pixels take the colour
    of the land and not a mix with the sea."""
    ne = ws.natural_colours()
    water = (ne[:, :, 2] - ne[:, :, 0] > NE_WATER_BLUE_EXCESS) & (ne.mean(axis=2) < NE_ICE_BRIGHTNESS)
    _, (iy, ix) = ndimage.distance_transform_edt(water, return_indices=True)
    return ne[iy, ix]


def natural_classes(is_land):
    """Map 2's class of every map pixel: water 1, land by nearest reference
    colour of the Natural Earth raster, bilinearly sampled at the pixel
    centre; ice only in polar latitudes (pale desert is not ice)."""
    ne = natural_land_colours()
    h, w = is_land.shape
    lat = gvmap.row_centre_latitude(np.arange(gvmap.VGA_TOP, gvmap.VGA_TOP + h))
    east = np.array([gvmap.column_centre_east(c) for c in range(gvmap.VGA_LEFT, gvmap.VGA_LEFT + w)])
    fy = np.clip((90.0 - lat) * 2 - 0.5, 0, ne.shape[0] - 1.001)
    fx = ((east + 180.0) * 2 - 0.5) % ne.shape[1]
    y0 = np.floor(fy).astype(int)
    x0 = np.floor(fx).astype(int)
    ty = (fy - y0)[:, None, None]
    tx = (fx - x0)[None, :, None]
    x1 = (x0 + 1) % ne.shape[1]
    top = ne[y0][:, x0] * (1 - tx) + ne[y0][:, x1] * tx
    bottom = ne[y0 + 1][:, x0] * (1 - tx) + ne[y0 + 1][:, x1] * tx
    colour = top * (1 - ty) + bottom * ty
    polar = (np.abs(lat) >= ICE_LATITUDE)[:, None]
    best = np.full(is_land.shape, np.inf)
    classes = np.zeros(is_land.shape, dtype=np.uint8)
    for cls, refs in NATURAL_TYPES:
        for ref in refs:
            dist = ((colour - np.array(ref, np.float32)) ** 2).sum(axis=2)
            if cls == ICE:
                dist = np.where(polar, dist, np.inf)
            better = dist < best
            best[better] = dist[better]
            classes[better] = cls
    classes[~is_land] = 1
    return classes


def screen_of(map_pixels):
    screen = np.zeros((480, 640), dtype=np.uint8)
    screen[gvmap.VGA_TOP:gvmap.VGA_BOTTOM + 1, gvmap.VGA_LEFT:gvmap.VGA_RIGHT + 1] = map_pixels
    return screen


def preview(screen, map_number, path, brightness=12):
    """Day colours at the given brightness, enlarged twice."""
    colours = np.array(palette.rgb8(map_number, brightness), dtype=np.uint8)
    lit = np.where(screen > 0, screen + 8, 0)
    image = Image.fromarray(colours[lit])
    image.resize((1280, 960), Image.NEAREST).save(path)


def write_map(data_dir, base, screen):
    for ext, data in gvmap.plane_files(screen).items():
        gvmap.write_if_changed(f'{data_dir}/{base}.{ext}', data)


def write_copy_batch(data_dir, name, base):
    lines = ''.join(f'COPY {base}.{ext} TEMPMAP.{ext}\n' for ext in ('BLU', 'GRN', 'RED', 'INT'))
    gvmap.write_if_changed(f'{data_dir}/{name}', lines.encode('ascii'))


def main(data_dir, preview_dir):
    elevation = ws.elevation_m()
    land, _ = ws.land_and_lakes(elevation)
    shares, elev = sample_vga(elevation, land)
    is_land = shares >= LAND_SHARE

    map1 = elevation_classes(is_land, elev)
    add_snow(map1, elev)
    map2 = natural_classes(is_land)
    for number, base, pixels in ((1, 'ELEVMAP', map1), (2, 'NATMAP', map2)):
        screen = screen_of(pixels)
        write_map(data_dir, base, screen)
        write_copy_batch(data_dir, f'COPYM{number}.BAT', base)
        preview(screen, number, f'{preview_dir}/map{number}.png')
        np.save(f'{preview_dir}/map{number}_screen.npy', screen)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
