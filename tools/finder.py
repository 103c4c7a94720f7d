"""The VGA zone finder, as the program runs it on the zone-outline file:
for k = 1 to 24 (zone 12 - k, plus 24 when negative) clear the screen, draw
the map frame and block k's polylines in attribute 3, flood-fill from
(HoursToX(k) - 2, 444) and from the zone's extra fill points; the first zone
whose drawing covers a pixel is the zone found there (12 if none).

Also runs the programs' own finders (gv_zone_finder, tools/zone_finder_table.cpp)
over a table of places."""
import subprocess

import numpy as np

import gvmap
import raster

# Extra fill points built into the program: zone -> (longitude west, latitude).
EXTRA_FILL_POINTS = {
    22: [(-27, 63)], 21: [(-30, 55)], 19: [(-75, 75)], 17: [(-90, 60)],
    15: [(-120, 70)], 14: [(-135, 70)], 13: [(-150, 70)],
    12: [(-165, 60), (178, 78), (178, -30)], 11: [(165, 78), (-178, 65)],
    10: [(-178, 54), (150, 78)], 5: [(75, 30)], 2: [(25, 78)], 1: [(15, 78)], 0: [(0, 75)],
}
FILL = 3


def zone_of_block(k):
    return (12 - k) % 24


def pixel_of(west_deg, lat_deg):
    """Pixel (x, y) of a position, or arrays of them for arrays of positions;
    longitudes above 180 are taken minus 360."""
    west = np.asarray(west_deg, dtype=np.float32)
    west = np.where(west > 180, west - np.float32(360), west).astype(np.float32)
    return gvmap.longitude_to_x(west), gvmap.latitude_to_y(np.asarray(lat_deg, dtype=np.float32))


def seeds_of_block(k):
    zone = zone_of_block(k)
    return [(63 + 24 * k - 2, 444)] + [(int(x), int(y)) for x, y in
                                       (pixel_of(w, lat) for w, lat in EXTRA_FILL_POINTS.get(zone, []))]


def parse_blocks(text, markers=(8888, 9999)):
    """Blocks of polylines from the pair format: 8888,8888 ends a polyline,
    9999,9999 ends a block; numbers are read as the program reads them."""
    numbers = gvmap.singles(t.strip() for t in text.replace('\n', ',').split(',') if t.strip())
    lon, lat = numbers[0::2], numbers[1::2]
    xs, ys = (a.tolist() for a in pixel_of(lon, lat))
    blocks, block, line = [], [], []
    for i in range(len(lon)):
        if lon[i] == markers[0] and lat[i] == markers[0]:
            block.append(line)
            line = []
        elif lon[i] == markers[1] and lat[i] == markers[1]:
            block.append(line)
            blocks.append(block)
            block, line = [], []
        else:
            line.append((xs[i], ys[i]))
    return blocks


def draw_block(block):
    canvas = np.zeros((480, 640), dtype=np.uint8)
    raster.draw_box(canvas, 63, 47, 639, 446, FILL)
    for line in block:
        for a, b in zip(line[:-1], line[1:]):
            raster.draw_line(canvas, *a, *b, FILL)
    return canvas


def run_finder(blocks):
    """Zone found at every screen pixel (480 x 640), -1 where none covers."""
    found = np.full((480, 640), -1, dtype=np.int16)
    for k, block in enumerate(blocks, start=1):
        canvas = draw_block(block)
        for x, y in seeds_of_block(k):
            raster.flood_fill(canvas, x, y, FILL, FILL)
        found[(canvas == FILL) & (found < 0)] = zone_of_block(k)
    return found


def program_finders(places, data_dir=None):
    """For places typed as (latitude degrees, minutes, longitude degrees,
    minutes): (VGA zone, CGA zone) as the programs' finders give them (hours
    west, fraction kept) on the
    zone files of data_dir, or without data_dir the pixel (x, y) that the VGA
    finder tests."""
    text = ''.join(' '.join(str(v) for v in place) + '\n' for place in places)
    tool = gvmap.built_tool('gv_zone_finder', 'GV_ZONE_FINDER')
    answer = subprocess.run([tool, data_dir or '--pixels'], input=text, capture_output=True,
                            text=True, check=True).stdout
    number = float if data_dir else int
    return [tuple(number(v) for v in line.split()) for line in answer.splitlines()]
