#!/usr/bin/python3
"""Writes the table of places whose zone the finders must give: every record
of the gazetteer (data/GAZ30.DAT), the principal place of every zone of
tzdata's zone.tab (its pinned extract tools/sources/zone.tab, sorted by
country code and zone) north of 60 S and the small islands of
tools/sources/islands.tab, each with the zone that the tz database gives its
standard time (zones.py: the offset kept in winter), in hours west of
Greenwich with the fraction of a part-hour offset kept (India 18.5).

A gazetteer place's time zone is the one the boundary data (tz-lookup) gives
at its position; a principal place's is its own zone, an island's the one
libgweather gives it.  A place that shares its pixel with a gazetteer place
of another zone is left out.  Positions are written as a user types them
into the position form: degrees and whole minutes,
latitude north and longitude west positive, "-0" degrees just south of the
equator or east of Greenwich.

usage: make_zone_places.py TABLE GAZETTEER NODE_PATH
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gazetteer'))

import finder  # noqa: E402
import gvmap  # noqa: E402
import pinned  # noqa: E402
import sources  # noqa: E402  (tools/gazetteer/sources.py)
import zones  # noqa: E402

GAZETTEER_RECORD = 62
SOUTHMOST_DEG = -60.0
HEADER = ('# Places and the standard-time zone (hours west of Greenwich) the tz database gives them,\n'
          '# written by tools/make_zone_places.py: source, place, latitude degrees, minutes,\n'
          '# longitude degrees, minutes (north and west positive, as typed), time zone, zone\n')


def typed(value):
    """(degrees text, whole minutes) of decimal degrees, as the form takes them."""
    total = round(abs(value) * 60)
    degrees, minutes = divmod(total, 60)
    return ('-' if value < 0 else '') + str(degrees), minutes


def decimal(degrees_text, minutes):
    """Decimal degrees of a typed position."""
    value = abs(int(degrees_text)) + minutes / 60
    return -value if degrees_text.startswith('-') else value


def gazetteer_places(path):
    with open(path, 'rb') as f:
        text = f.read().decode('ascii')
    places = []
    for start in range(0, len(text), GAZETTEER_RECORD):
        record = text[start:start + GAZETTEER_RECORD]
        lat_deg, lat_min, lon_deg, lon_min = record[37:].split()
        name = f'{record[:20].strip()}: {record[21:37].strip()}'
        places.append(['gazetteer', name, lat_deg, int(lat_min), lon_deg, int(lon_min), None])
    return places


def principal_places():
    places = []
    for line in pinned.extract_lines(pinned.ZONE_TAB):
        code, position, name = line.split('\t')[:3]
        latitude, east = sources.parse_iso6709(position)
        if latitude >= SOUTHMOST_DEG:
            places.append(['zone.tab', f'{code}: {name}', *typed(latitude), *typed(-east), name])
    return places


def island_places():
    """The islands of tools/sources/islands.tab, named by their country code
    and the name before the first comma, in plain letters."""
    places = []
    for line in pinned.extract_lines(pinned.ISLANDS):
        code, name, latitude, east, tz_name = line.split('\t')
        name = sources.plain(name.split(',')[0])
        places.append(['island', f'{code}: {name}', *typed(float(latitude)), *typed(-float(east)), tz_name])
    return places


def without_shared_pixels(places):
    """The places, less each principal place whose pixel (the one the finder
    tests) a gazetteer place of another zone shares: the pixel can give one
    zone only, and the gazetteer's city is the one users choose."""
    pixels = finder.program_finders([place[2:6] for place in places])
    gazetteer_zones = {}
    for place, pixel in zip(places, pixels):
        if place[0] == 'gazetteer':
            gazetteer_zones.setdefault(pixel, set()).add(place[7])
    kept = []
    for place, pixel in zip(places, pixels):
        if place[0] != 'gazetteer' and gazetteer_zones.get(pixel, {place[7]}) != {place[7]}:
            print(f'{place[1]} (zone {place[7]}) left out: its pixel {pixel} is a gazetteer '
                  f'place\'s of zone {", ".join(str(z) for z in sorted(gazetteer_zones[pixel]))}')
        else:
            kept.append(place)
    return kept


def main(table, gazetteer, node_path):
    places = gazetteer_places(gazetteer) + principal_places() + island_places()
    unknown = [p for p in places if p[6] is None]
    points = [(decimal(p[2], p[3]), -decimal(p[4], p[5])) for p in unknown]
    for place, name in zip(unknown, zones.tz_names(points, node_path)):
        place[6] = name
    for place in places:
        place.append(gvmap.format_number(zones.exact_zone(zones.standard_offset_hours(place[6])), 2))
    lines = [HEADER] + [','.join(str(v) for v in place) + '\n' for place in without_shared_pixels(places)]
    with open(table, 'w', encoding='ascii') as f:
        f.write(''.join(lines))


if __name__ == '__main__':
    main(*sys.argv[1:4])
