#!/usr/bin/python3
"""Prints what a refresh of the pinned sources changed (`make data-update`):
the packages taken, the zones whose standard offset changed, the places of
tests/data/zone_places.csv that moved zone, the pixels drawn otherwise by
each zone file and the map pixels the zone finder now gives another zone,
and the other shipped files that changed.

usage: data_changes.py BEFORE_DIR
BEFORE_DIR holds copies of data/, tools/sources/ and zone_places.csv taken
before the refresh.
"""
import os
import sys

import numpy as np

import finder
import part_hour_zones
import pinned

ZONE_FILE_PREFIX = 'V30TZ'
OUTLINE_FILE = 'V30TZDET.DAT'
PART_HOUR_FILE = 'V30TZFR.DAT'


def sources_of(folder):
    """{package: version} of the extracts and the large packages recorded in folder."""
    versions = {}
    for path in pinned.EXTRACTS:
        extract = os.path.join(folder, os.path.basename(path))
        if os.path.exists(extract):   # an extract added by the refresh has no earlier copy
            package, version = pinned.extract_origin(extract)
            versions[package] = version
    for _, package, version, _, _ in pinned.recorded_packages(os.path.join(folder, 'packages.tab')):
        versions[package] = version
    return versions


def offsets_of(folder):
    return pinned.standard_offsets(os.path.join(folder, os.path.basename(pinned.STANDARD_OFFSETS)))


def offset_text(hours):
    return 'none' if hours is None else f'{hours:+g} h'


def place_text(value, missing):
    return missing if value is None else f'zone {value[1]:g} ({value[0]})'


def places_of(path):
    """{(source, place): (time zone, zone)} of a table of places."""
    places = {}
    for line in open(path, encoding='ascii'):
        if not line.startswith('#'):
            source, name, _, _, _, _, tz_name, zone = line.rstrip('\n').split(',')
            places[(source, name)] = (tz_name, float(zone))
    return places


def changed_values(old, new, describe):
    """Lines for the keys whose value differs, in sorted order."""
    return [describe(key, old.get(key), new.get(key)) for key in sorted(old.keys() | new.keys())
            if old.get(key) != new.get(key)]


def drawing(blocks):
    """The pixels that blocks of polylines draw (with the map frame)."""
    canvas = np.zeros((480, 640), dtype=bool)
    for block in blocks:
        canvas |= finder.draw_block(block) != 0
    return canvas


def zone_file_lines(name, old_text, new_text):
    if name == PART_HOUR_FILE:
        old, new = part_hour_zones.parse_file(old_text), part_hour_zones.parse_file(new_text)
        old_lines, new_lines = [lines for _, _, lines in old], [lines for _, _, lines in new]
        run_finder = part_hour_zones.run_finder
    else:
        old = old_lines = finder.parse_blocks(old_text)
        new = new_lines = finder.parse_blocks(new_text)
        run_finder = finder.run_finder if name == OUTLINE_FILE else None
    lines = [f'{name}: {int((drawing(old_lines) != drawing(new_lines)).sum())} pixels drawn otherwise']
    if run_finder:
        changed = int((run_finder(old) != run_finder(new)).sum())
        lines.append(f'{name}: the finder gives another zone on {changed} map pixels')
    return lines


def data_file_lines(before):
    lines = []
    folders = (os.path.join(before, 'data'), os.path.join(pinned.REPOSITORY, 'data'))
    for name in sorted(set(os.listdir(folders[0])) | set(os.listdir(folders[1]))):
        texts = []
        for folder in folders:
            path = os.path.join(folder, name)
            texts.append(open(path, 'rb').read() if os.path.exists(path) else b'')
        if texts[0] == texts[1]:
            continue
        if name.startswith(ZONE_FILE_PREFIX):
            lines += zone_file_lines(name, texts[0].decode('ascii'), texts[1].decode('ascii'))
        else:
            lines.append(f'{name}: changed')
    return lines


def main(before):
    lines = changed_values(sources_of(os.path.join(before, 'sources')), sources_of(pinned.SOURCES_DIR),
                           lambda package, old, new: f'source {package}: {old} -> {new}')
    lines += changed_values(offsets_of(os.path.join(before, 'sources')), offsets_of(pinned.SOURCES_DIR),
                            lambda name, old, new: f'standard offset of {name}: '
                                                   f'{offset_text(old)} -> {offset_text(new)}')
    lines += changed_values(places_of(os.path.join(before, 'zone_places.csv')),
                            places_of(os.path.join(pinned.REPOSITORY, 'tests', 'data', 'zone_places.csv')),
                            lambda place, old, new: f'place {place[0]} {place[1]}: '
                                                    f'{place_text(old, "new")} -> {place_text(new, "gone")}')
    lines += data_file_lines(before)
    print('\n'.join(lines) if lines else 'nothing changed')


if __name__ == '__main__':
    main(sys.argv[1])
