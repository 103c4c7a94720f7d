#!/usr/bin/python3
"""Refreshes the pinned sources (tools/sources/) from the installed packages:
the extracts of tzdata (zone.tab's zone lines; the standard offset of every
zone), of libgweather (a few islands), the gazetteer's extracts
(tools/gazetteer/pin_sources.py) and the version and SHA-256 of every file
the generators read from a large package.  `make data-update` runs it before regenerating the data.

A zone's standard offset is the offset kept in winter: the smaller of its
offsets on 15 January and 15 July of REFERENCE_YEAR, whatever sign its
saving has.  The tz database's own "standard" is not taken, since it writes
some zones' winter time as a negative saving: Ireland's standard is +1
there, its winter's Greenwich time the saving.

usage: update_sources.py
"""
import datetime
import os
import sys
import zoneinfo

import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gazetteer'))

import pin_sources  # noqa: E402  (tools/gazetteer/pin_sources.py)
import pinned  # noqa: E402
import sources  # noqa: E402  (tools/gazetteer/sources.py)
import world_sources as ws  # noqa: E402

# The year whose winter gives the standard offsets: the winter of the data
# taken, so that zones that have changed their time for good (British
# Columbia -7, Alberta and the Northwest Territories -6, Manitoba -5,
# Morocco +0 since tzdata 2026) are shown as they keep it now.
REFERENCE_YEAR = 2027
ZONEINFO = '/usr/share/zoneinfo'
# Islands too small for the boundary data and the map, whose pixel the zone
# files give to their own zone: (ISO country code, name in libgweather's
# Locations.xml).
ISLANDS = [('SH', 'Georgetown'), ('US', 'St. George, St. George Airport'),
           ('US', 'St. Paul Island, St. Paul Island Airport'), ('CO', 'San Andrés')]
# The files the generators read from large packages that rarely change.
LARGE_SOURCES = [
    ('deb', 'ferret-datasets', ws.ETOPO5),
    *(('deb', 'python-cartopy-data', f'{shapes}.{ext}')
      for shapes in (ws.GSHHS_LAND, ws.GSHHS_LAKES) for ext in ('shp', 'shx', 'dbf')),
    ('deb', 'python-cartopy-data', ws.NATURAL_EARTH),
    ('npm', pinned.TZ_LOOKUP, f'{pinned.TZ_LOOKUP}/tz.js'),
]


def zone_names():
    """Every zone of the installed tz database (its TZif files, without the
    posix/ and right/ copies), sorted."""
    names = []
    for folder, subfolders, files in os.walk(ZONEINFO):
        if folder == ZONEINFO:
            subfolders[:] = [s for s in subfolders if s not in ('posix', 'right')]
        for name in files:
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                if f.read(4) == b'TZif':
                    names.append(os.path.relpath(path, ZONEINFO))
    return sorted(set(names) - {'localtime'})


def offset_text(hours):
    minutes = round(abs(hours) * 60)
    return f"{'-' if hours < 0 else '+'}{minutes // 60:02d}:{minutes % 60:02d}"


def standard_offset_hours(name):
    with open(os.path.join(ZONEINFO, name), 'rb') as f:
        zone = zoneinfo.ZoneInfo.from_file(f, key=name)
    days = (datetime.datetime(REFERENCE_YEAR, 1, 15, 12, tzinfo=zone),
            datetime.datetime(REFERENCE_YEAR, 7, 15, 12, tzinfo=zone))
    return min(day.utcoffset() for day in days).total_seconds() / 3600.0


def zone_tab_lines():
    """zone.tab's zone lines, sorted by country code, then zone."""
    with open(os.path.join(ZONEINFO, 'zone.tab'), encoding='utf-8') as f:
        lines = [line.rstrip('\n') for line in f if not line.startswith('#')]
    def code_and_zone(line):
        fields = line.split('\t')
        return fields[0], fields[2]
    return sorted(lines, key=code_and_zone)


def island_lines():
    """Each island's line: code, name, latitude and longitude (east positive)
    and time zone (the tz-hint of its entry or of the nearest one around it)
    as Locations.xml gives them."""
    found = {}

    def walk(element, code, tz_name):
        for child in element:
            inner_code = child.findtext('iso-code', code) if child.tag == 'country' else code
            inner_tz = child.findtext('tz-hint') or tz_name
            name = child.findtext('_name') or child.findtext('name')
            if (inner_code, name) in ISLANDS and child.findtext('coordinates'):
                latitude, longitude = child.findtext('coordinates').split()
                found[(inner_code, name)] = '\t'.join((inner_code, name, latitude, longitude, inner_tz))
            walk(child, inner_code, inner_tz)

    walk(ElementTree.parse(sources.LOCATIONS_XML).getroot(), '', '')
    missing = [island for island in ISLANDS if island not in found]
    if missing:
        sys.exit(f'{sources.LOCATIONS_XML}: no entry for {missing}')
    return [found[island] for island in ISLANDS]


def main():
    version = pinned.installed_version('deb', 'tzdata')
    pinned.write_extract(pinned.ZONE_TAB, 'tzdata', version,
                  'the zone lines of zone.tab, sorted by country code and zone', zone_tab_lines())
    pinned.write_extract(pinned.STANDARD_OFFSETS, 'tzdata', version,
                  f'the standard offset of every zone, the smaller of its offsets on '
                  f'15 January and 15 July {REFERENCE_YEAR}',
                  [f'{name} {offset_text(standard_offset_hours(name))}' for name in zone_names()])
    pinned.write_extract(pinned.ISLANDS, 'libgweather-4-common', pinned.installed_version('deb', 'libgweather-4-common'),
                  'small islands: ISO code, name, latitude, longitude (east positive), time zone',
                  island_lines())
    pin_sources.main()
    records = []
    for kind, package, path in LARGE_SOURCES:
        records.append(' '.join((kind, package, pinned.installed_version(kind, package), path,
                                 pinned.sha256(pinned.file_path(kind, path)))))
    with open(pinned.PACKAGES, 'w', encoding='utf-8') as f:
        f.write('# The files read from large packages: kind (deb or npm, an npm file under\n'
                '# build/data-npm/node_modules), package, version, file, SHA-256.\n')
        f.write(''.join(record + '\n' for record in records))


if __name__ == '__main__':
    main()
