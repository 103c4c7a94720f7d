#!/usr/bin/python3
"""Generates the time-zone files of the VGA map from the zone of every map
pixel (zones.py):

V30TZDR.DAT, the zone boundaries drawn on the map: the borders between
pixels of different zones, followed from junction to junction and simplified
to within DISPLAY_TOLERANCE_PX, as polylines of (longitude west, latitude).

V30TZDET.DAT, the outlines of the zone finder: for each zone, in the finder's
order, polylines that draw exactly the zone's border pixels (the pixels of
the zone next to another zone), so that the fill from the finder's seeds
covers the zone and nothing else.  Where an extra fill point of the program
lies outside its zone, its fill would flood other zones: the smallest closed
outline is then drawn, the point's own pixel, on which the fill does nothing.  Parts of a zone that no seed
reaches are drawn pixel row by pixel row (hatched) in that zone's block, so
that they are covered without a fill and without claiming other zones.

V30TZFR.DAT, the areas whose standard offset is not a whole hour
(part_hour_zones.py), which the finder tests after the whole-hour zones: for
each such zone, in the order of the zone numbers, a pair of the zone (hours
west, fraction kept) and the number of fill points, the fill points, then
polylines as in V30TZDET.DAT, ended by 9999,9999.

Every place of the zone table of places (make_zone_places.py) claims its
pixel, the one the finder tests for it, for its own zone: coastal cities
whose pixel is mostly sea of another zone, islands and zones too small to
hold a pixel, places a pixel or two inside a zone boundary.  A place of a
part-hour zone claims the pixel for its whole-hour zone and its area.

Then runs the finder on the written file and reports the share of land
pixels found in their own zone, checks the city table, and runs the
programs' own finders over the table of places.

usage: make_zones.py DATA_DIR PREVIEW_DIR NODE_PATH CITY_TABLE PLACE_TABLE
"""
import sys

import numpy as np
from PIL import Image
from scipy import ndimage

import finder
import gvmap
import make_maps
import palette
import part_hour_zones
import polylines
import raster
import world_sources as ws
import zones

DISPLAY_TOLERANCE_PX = 1.0
_FOUR = ndimage.generate_binary_structure(2, 1)


def read_places(path):
    """(name, typed position, zone, whole-hour zone) of each row of the table
    of places; the zone keeps the fraction of a part-hour offset."""
    places = []
    for line in open(path, encoding='ascii'):
        if not line.startswith('#'):
            source, name, lat_deg, lat_min, lon_deg, lon_min, tz_name, zone = line.rstrip('\n').split(',')
            whole = zones.zone_of_offset(zones.standard_offset_hours(tz_name))
            places.append((f'{name} ({tz_name})', (lat_deg, lat_min, lon_deg, lon_min), float(zone), whole))
    return places


def claim_place_pixels(grid, part_grid, places, notes):
    """Gives each place's pixel the place's whole-hour zone, and its part-hour
    area or none."""
    claimed = 0
    for (name, _, zone, whole), (x, y) in zip(places, finder.program_finders([p[1] for p in places])):
        at = y - gvmap.VGA_TOP, x - gvmap.VGA_LEFT
        part = zone if zone != whole else part_hour_zones.NONE
        if grid[at] != whole or part_grid[at] != part:
            was = part_grid[at] if part_grid[at] != part_hour_zones.NONE else grid[at]
            notes.append(f'{name}: pixel ({x}, {y}) of zone {was:g} claimed for zone {zone:g}')
            grid[at], part_grid[at] = whole, part
            claimed += 1
    notes.append(f'places: {claimed} pixels claimed')


def check_places(data_dir, places):
    """Report lines of the programs' finders over the places, and the places
    that the VGA finder misses."""
    answers = finder.program_finders([p[1] for p in places], data_dir)
    missed = [f'{name}: VGA finder gives zone {vga:g}, expected {zone:g}'
              for (name, _, zone, _), (vga, _) in zip(places, answers) if vga != zone]
    cga_right = sum(cga == zone for (_, _, zone, _), (_, cga) in zip(places, answers))
    return [f'places: {len(places) - len(missed)} of {len(places)} found in their zone by the VGA finder; '
            f'the CGA finder gives {cga_right} ({100 * cga_right / len(places):.1f}%)'], missed


def zone_and_land_grids(node_path):
    """Whole-hour zones, part-hour areas and map-1 land of map rows 47-446,
    columns 63-639."""
    elevation = ws.elevation_m()
    land, _ = ws.land_and_lakes(elevation)
    shares, _ = make_maps.sample_vga(elevation, land)
    land_near = ndimage.binary_dilation(shares > 0, structure=np.ones((3, 3), bool))
    samples = zones.Samples(node_path, land)
    grid, from_land, source = zones.zone_grid(samples, land_near)
    part_grid = part_hour_zones.part_hour_grid(samples, grid, from_land, source)
    return grid, part_grid, shares >= make_maps.LAND_SHARE


def west_text(x):
    return gvmap.format_number(180.0 - (x - gvmap.VGA_LEFT) * 0.625, 4)


_ROWS = range(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 1)
_ROW_CENTRE = dict(zip(_ROWS, gvmap.row_centre_latitude(np.array(_ROWS)).tolist()))


def pair_text(x, y):
    return f'{west_text(x)},{gvmap.format_number(_ROW_CENTRE[y], 4)}'


def block_text(lines, pair):
    out = []
    for i, line in enumerate(lines):
        if i:
            out.append('8888,8888')
        out.extend(pair(p) for p in line)
    out.append('9999,9999')
    return out


def outline_block(grid, k, notes):
    """The polylines of block k (screen pixels)."""
    zone = finder.zone_of_block(k)
    inside = grid[1:-1, 1:-1] == zone            # rows 48-445, columns 64-638
    border, interior = raster.outline_and_interior(inside)
    drawn = border.copy()
    labels, count = ndimage.label(interior, structure=_FOUR)
    reached = set()
    for x, y in finder.seeds_of_block(k):
        gx, gy = x - 64, y - 48
        if interior[gy, gx]:
            reached.add(labels[gy, gx])
        elif not inside[gy, gx]:
            drawn[gy, gx] = True
            notes.append(f'zone {zone}: fill point at pixel ({x}, {y}) lies in zone '
                         f'{grid[y - 47, x - 63]}: the point itself is drawn')
    hatched = 0
    for label in range(1, count + 1):
        if label not in reached:
            part = labels == label
            drawn |= part
            hatched += int(part.sum())
    if hatched:
        notes.append(f'zone {zone}: {hatched} pixels that no seed reaches drawn as lines')
    ys, xs = np.nonzero(drawn)
    return polylines.exact_polylines(list(zip((xs + 64).tolist(), (ys + 48).tolist())))


def outline_file(grid, notes):
    out, blocks = [], []
    for k in range(1, 25):
        blocks.append(outline_block(grid, k, notes))
        out += block_text(blocks[-1], lambda p: pair_text(*p))
    text = '\n'.join(out) + '\n'
    # Every written pair is read back onto its own pixel.
    assert finder.parse_blocks(text) == [[[tuple(p) for p in line] for line in block] for block in blocks]
    return text


def part_hour_file(blocks):
    out = []
    for zone, seeds, lines in blocks:
        out.append(f'{gvmap.format_number(zone, 2)},{len(seeds)}')
        out += [pair_text(*p) for p in seeds]
        out += block_text(lines, lambda p: pair_text(*p))
    text = '\n'.join(out) + '\n'
    assert part_hour_zones.parse_file(text) == [(zone, seeds, [[tuple(p) for p in line] for line in lines])
                                          for zone, seeds, lines in blocks]
    return text


def boundary_file(grid):
    lines = [line for line in polylines.crack_polylines(grid, DISPLAY_TOLERANCE_PX) if len(line) >= 2]
    # Border ends half a pixel outside the map are kept on its edge pixels.
    rows = sorted({min(max(p[1], 0), grid.shape[0] - 1) + gvmap.VGA_TOP for line in lines for p in line})
    latitude = dict(zip(rows, gvmap.latitude_at_row(np.array(rows)).tolist()))

    def pair(p):
        x = min(max(p[0], 0), grid.shape[1] - 1) + gvmap.VGA_LEFT
        y = min(max(p[1], 0), grid.shape[0] - 1) + gvmap.VGA_TOP
        lon = gvmap.format_number(180.0 - (x - gvmap.VGA_LEFT) * 0.625, 3)
        return f'{lon},{gvmap.format_number(latitude[y], 3)}'

    return '\n'.join(block_text(lines, pair)) + '\n', sum(len(line) for line in lines)


def read_cities(path):
    cities = []
    for line in open(path, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            name, lat, west, zone = line.rstrip('\n').split(',')
            cities.append((name, float(lat), float(west), float(zone)))
    return cities


def draw_styled(screen, line, colour):
    """A polyline with the line style 0x2222 (every fourth pixel)."""
    for a, b in zip(line[:-1], line[1:]):
        for i, (x, y) in enumerate(raster.line_pixels(*a, *b)):
            if i % 4 == 2 and 0 <= x < 640 and 0 <= y < 480:
                screen[y, x] = colour


def previews(preview_dir, grid, land, answer, boundary_text):
    # Zone lines over map 1, in the day colours.
    with open(f'{preview_dir}/map1_screen.npy', 'rb') as f:
        screen = np.load(f)
    for line in finder.parse_blocks(boundary_text)[0]:
        draw_styled(screen, line, 7)
    colours = np.array(palette.rgb8(1, 12), dtype=np.uint8)
    lit = np.where(screen > 0, screen + 8, 0)
    Image.fromarray(colours[lit]).resize((1280, 960), Image.NEAREST).save(f'{preview_dir}/zone_lines.png')
    # The finder's answer: zones in alternating tones, part-hour areas in a
    # fifth, land brighter, wrong land pixels red.
    tones = np.array([(70, 90, 160), (160, 120, 60), (60, 140, 90), (140, 70, 140), (150, 150, 40)], np.uint8)
    tone = np.where(answer % 1 != 0, 4, np.where(answer >= 0, answer, 0).astype(int) % 4)
    image = tones[tone].astype(np.float32)
    image[land] = image[land] * 1.5 + 30
    wrong = land & (answer != grid)
    image[wrong] = (255, 0, 0)
    Image.fromarray(np.clip(image, 0, 255).astype(np.uint8)).resize((1154, 800), Image.NEAREST) \
        .save(f'{preview_dir}/zone_finder.png')


def tested_answer(found):
    """The finder's answer at every map pixel as the program tests it: on
    the frame lines at the nearest pixel inside them (columns 64-638,
    rows 48-445)."""
    answer = found[47:447, 63:640].copy()
    answer[0, :], answer[-1, :] = answer[1, :], answer[-2, :]
    answer[:, 0], answer[:, -1] = answer[:, 1], answer[:, -2]
    return answer


def main(data_dir, preview_dir, node_path, city_table, place_table):
    grid, part_grid, land = zone_and_land_grids(node_path)
    notes = []
    places = read_places(place_table)
    claim_place_pixels(grid, part_grid, places, notes)
    det = outline_file(grid, notes)
    gvmap.write_if_changed(f'{data_dir}/V30TZDET.DAT', det.encode('ascii'))
    part_blocks = part_hour_zones.area_blocks(part_grid)
    fr = part_hour_file(part_blocks)
    gvmap.write_if_changed(f'{data_dir}/V30TZFR.DAT', fr.encode('ascii'))
    tzdr, tzdr_points = boundary_file(grid)
    gvmap.write_if_changed(f'{data_dir}/V30TZDR.DAT', tzdr.encode('ascii'))

    found_whole = finder.run_finder(finder.parse_blocks(det))
    found_part = part_hour_zones.run_finder(part_blocks)
    # After a whole-hour zone the finder takes the part-hour area it finds.
    found = np.where((found_whole >= 0) & (found_part != part_hour_zones.NONE), found_part, found_whole)
    answer_whole = tested_answer(found_whole)
    right = (answer_whole == grid) & land
    share = right.sum() / land.sum()
    in_part = part_grid != part_hour_zones.NONE
    answer = tested_answer(found)
    expected = np.where(in_part, part_grid, grid)
    all_right = (answer == expected) & land
    report = [f'V30TZDR.DAT: {tzdr_points} points; V30TZDET.DAT: {det.count(chr(10))} pairs; '
              f'V30TZFR.DAT: {len(part_blocks)} zones, {fr.count(chr(10))} pairs',
              f'finder: {right.sum()} of {land.sum()} land pixels found in their own zone '
              f'({100 * share:.3f}%); with the part-hour areas ({(land & in_part).sum()} land pixels): '
              f'{all_right.sum()} found in their zone']
    failures = []
    cities = read_cities(city_table)
    for name, lat, west, zone in cities:
        x, y = finder.pixel_of(west, lat)
        got = found[y, x]
        if got != zone:
            failures.append(f'{name}: zone {got:g}, expected {zone:g} (pixel zone {expected[y - 47, x - 63]:g})')
    report.append(f'cities: {len(cities) - len(failures)} of {len(cities)} found in their zone')
    place_report, missed = check_places(data_dir, places)
    report += place_report
    failures += missed
    previews(preview_dir, expected, land, answer, tzdr)
    print('\n'.join(report + notes + failures))
    return 0 if not failures and share >= 0.99 else 1


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:6]))
