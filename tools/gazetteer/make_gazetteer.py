#!/usr/bin/env python3
"""Builds data/GAZ30.DAT, the gazetteer: 425 fixed records of 62 characters,
one city a record, lined up under the viewer's column header

    COUNTRY              CITY             DEG   MIN      DEG   MIN

with latitude (north positive) and longitude (west positive) in whole degrees
and minutes of arc, sorted by state or country, then city.

The cities are those listed in cities.txt beside this script, as the city
database of Debian's kstars-data package (/usr/share/kstars/citydb.sqlite)
names them. Each position is checked against three independent sources
(sources.py): tzdata's zone.tab, libgweather's cities and the GeoNames
cities of libgeonames. All four are read from their extracts pinned in
tools/sources/ (pin_sources.py). Two positions agree when they lie within
6 minutes of arc (the gazetteer's
own precision is one). The position written is the one that most of the
others agree with (see choose_position), unless cities.txt names the source to take
for the city. The positions of the sources that agree with it
are written to tests/data/gazetteer_sources.csv, so that the tests check the
shipped file against the sources without them; the positions that do not,
and the records that no source knows, are printed.
"""

import argparse
import os
import re
import sys

import sources

RECORD_LENGTH = 62
RECORD_COUNT = 425
AGREE_DEG = 6 / 60  # farther apart than this, two positions are not the same place
REGION_WIDTH = 20  # column 1 to 20, a blank before the city at column 22
CITY_WIDTH = 16    # column 22 to 37
SOURCE_ORDER = ("zone.tab", "geonames", "libgweather")
# Countries the city database spells unlike libgweather and GeoNames.
COUNTRY_CODES = {"USA": "US", "Congo": "CG", "Congo (Democratic Republic)": "CD",
                 "Dem rep of Congo": "CD", "Czechia": "CZ", "Falkland Islands": "FK",
                 "Yugoslavia": "RS"}
# Names the sources know a city by, where they know neither the database's
# nor the one the gazetteer shows (Monte Carlo is a quarter of Monaco, within
# a minute of arc of the position the sources give Monaco).
OTHER_NAMES = {"Nandi": "Nadi", "Agana": "Hagatna", "Basrah": "Basra", "Oporto": "Porto",
               "Ekaterinburg": "Yekaterinburg", "Sevilla": "Seville", "Monte Carlo": "Monaco"}
# Provinces of the city database that the sources spell out.
STATE_NAMES = {"dc": "district of columbia", "act": "australian capital territory"}


def parse_angle(text):
    """Decimal degrees from the database's ' 41° 29\\' 51\"' form."""
    m = re.fullmatch(r"\s*(-?)\s*(\d+)°\s*(\d+)'\s*(\d+)\"\s*", text)
    if not m:
        raise ValueError("unreadable angle %r" % text)
    value = int(m.group(2)) + int(m.group(3)) / 60 + int(m.group(4)) / 3600
    return -value if m.group(1) else value


def distance_deg(a, b):
    """The larger of the latitude and the longitude difference, in degrees."""
    return max(abs(a[0] - b[0]), abs((a[1] - b[1] + 180) % 360 - 180))


def degrees_minutes(value):
    """Whole degrees (sign kept, "-0" for small negative values) and minutes,
    rounded to the nearest minute of arc."""
    total = round(abs(value) * 60)
    degrees, minutes = divmod(total, 60)
    sign = "-" if value < 0 and total > 0 else ""
    return sign + str(degrees), minutes


def record(region, city, latitude, longitude_west):
    lat_deg, lat_min = degrees_minutes(latitude)
    lon_deg, lon_min = degrees_minutes(longitude_west)
    line = (region.ljust(21) + city.ljust(17) + lat_deg.rjust(3) + str(lat_min).rjust(6)
            + lon_deg.rjust(9) + str(lon_min).rjust(6))
    assert len(line) == RECORD_LENGTH, line
    return line


def read_selection(path):
    """[(country, province, label, [(db_name, shown_name, source or None)])],
    the source being the one whose position is to be taken."""
    regions = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            head, _, cities = line.partition(":")
            place, _, label = head.partition("=")
            country, _, province = place.strip().partition("/")
            label = label.strip() or province.strip() or country.strip()
            names = []
            for item in cities.split(","):
                item, _, position = item.partition("@")
                db_name, _, shown = item.strip().partition("=")
                given = position.strip() or None
                if given is not None and given not in SOURCE_ORDER:
                    raise ValueError("%s, line %d: unknown source %s" % (path, number, given))
                names.append((db_name.strip(), (shown or db_name).strip(), given))
            regions.append((country.strip(), province.strip() or None, label, names))
    return regions


def country_codes():
    """{country name key: ISO code} as libgweather and GeoNames name them."""
    codes = {sources.key(name): code for name, code in COUNTRY_CODES.items()}
    for name, code in sources.pinned_country_codes():
        codes.setdefault(sources.key(name), code)
    return codes


def same_state(province, state):
    """Whether a source's state (empty when the source has none) is the
    city database's province."""
    if not state or province is None:
        return True
    wanted = STATE_NAMES.get(sources.key(province), sources.key(province))
    state = state.removeprefix("state of ")
    return state == wanted or state.startswith(wanted + " ")


def namesakes(places_by_name, codes, city):
    """{source: (latitude, longitude)} of the city in each source: the
    namesake in the city's country (and province, where the source knows
    provinces) nearest to the city database's position. A province or a city
    that the sources count as a country of its own (Puerto Rico, Hong Kong)
    is looked for there too."""
    country, province = city["country"], city["province"]
    wanted = {codes.get(sources.key(country))}
    for own in (province, city["db_name"]):
        if own is not None and sources.key(own) in codes:
            wanted.add(codes[sources.key(own)])
    found = {}
    names = (city["db_name"], city["shown"], OTHER_NAMES.get(city["db_name"], city["db_name"]))
    for name in {sources.key(n) for n in names}:
        for source, code, state, _, latitude, longitude in places_by_name.get(name, []):
            if code not in wanted:
                continue
            if code == codes.get(sources.key(country)) and not same_state(province, state):
                continue
            here = (latitude, longitude)
            if source not in found or (distance_deg(here, city["database"]) <
                                       distance_deg(found[source], city["database"])):
                found[source] = here
    return found


def choose_position(city):
    """The position the most other positions of the city agree with (the
    city database's counting as one of them), the sources preferred in
    SOURCE_ORDER when as many agree. Of the positions that agree with it,
    zone.tab's is taken (given to the minute of arc), else the city
    database's where it agrees with every source that does. A source named in
    cities.txt comes first."""
    found = city["sources"]
    if city["given"]:
        return found[city["given"]]
    if not found:
        return city["database"]
    candidates = dict(found, database=city["database"])

    def support(name):
        return sum(distance_deg(candidates[name], p) <= AGREE_DEG for p in candidates.values()) - 1

    best = max(list(SOURCE_ORDER) + ["database"],
               key=lambda n: (support(n) if n in candidates else -1,
                              -(list(SOURCE_ORDER) + ["database"]).index(n)))
    chosen = candidates[best]
    agreeing = [p for p in found.values() if distance_deg(p, chosen) <= AGREE_DEG]
    if "zone.tab" in found and found["zone.tab"] in agreeing:
        return found["zone.tab"]
    if all(distance_deg(p, city["database"]) <= AGREE_DEG for p in agreeing):
        return city["database"]
    return chosen


def iso6709(latitude, longitude):
    """+DDMM+DDDMM, to the nearest minute of arc."""
    def part(value, width):
        total = round(abs(value) * 60)
        return ("-" if value < 0 else "+") + "%0*d%02d" % (width, total // 60, total % 60)
    return part(latitude, 2) + part(longitude, 3)


def written_position(latitude, longitude):
    """The position as the record holds it, to the minute."""
    return (round(latitude * 60) / 60, round(longitude * 60) / 60)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=os.path.join(here, "..", "..", "data", "GAZ30.DAT"))
    parser.add_argument("--extract", default=os.path.join(here, "..", "..", "tests", "data",
                                                          "gazetteer_sources.csv"))
    args = parser.parse_args()

    rows = sources.pinned_city_rows()
    places = sources.all_places()
    places_by_name = {}
    for place in places:
        places_by_name.setdefault(place[3], []).append(place)
    codes = country_codes()
    problems = []
    cities = []
    for country, province, label, names in read_selection(os.path.join(here, "cities.txt")):
        if len(label) > REGION_WIDTH:
            problems.append("region label too long: %s" % label)
        if sources.key(country) not in codes:
            problems.append("no country code for %s" % country)
        for db_name, shown, given in names:
            row = rows.get((country, province or "", db_name))
            if row is None:
                problems.append("not in the city database: %s, %s" % (db_name, label))
                continue
            city = {"country": country, "province": province, "label": label,
                    "db_name": db_name, "shown": shown, "name": sources.plain(shown),
                    "given": given, "database": (parse_angle(row[0]), parse_angle(row[1]))}
            if len(city["name"]) > CITY_WIDTH:
                problems.append("city name too long: %s" % city["name"])
            city["sources"] = namesakes(places_by_name, codes, city)
            city["position"] = written_position(*choose_position(city))
            city["dissent"] = {s: p for s, p in city["sources"].items()
                               if distance_deg(p, city["position"]) > AGREE_DEG}
            cities.append(city)
    if len(cities) != RECORD_COUNT:
        problems.append("%d cities selected, the gazetteer holds %d" % (len(cities), RECORD_COUNT))
    if problems:
        sys.exit("\n".join(problems))

    cities.sort(key=lambda c: (c["label"].lower(), c["name"].lower()))
    # both sources count east positive, the gazetteer west positive
    text = "".join(record(c["label"], c["name"], c["position"][0], -c["position"][1]) for c in cities)
    with open(args.output, "wb") as f:
        f.write(text.encode("ascii"))
    with open(args.extract, "w", encoding="ascii") as f:
        f.write("# The position of each gazetteer city in each independent source that\n"
                "# knows it (tools/gazetteer/make_gazetteer.py), degrees north and west.\n"
                "region,city,source,latitude,longitude_west\n")
        for c in cities:
            for source in SOURCE_ORDER:
                if source in c["sources"] and source not in c["dissent"]:
                    latitude, longitude = c["sources"][source]
                    f.write("%s,%s,%s,%.4f,%.4f\n" % (c["label"], c["name"], source, latitude, -longitude))
    for c in cities:
        if not c["sources"]:
            print("no source knows %s, %s" % (c["name"], c["label"]))
        for source, (latitude, longitude) in c["dissent"].items():
            print("%s, %s: %s has %s, the gazetteer %s" % (
                c["name"], c["label"], source, iso6709(latitude, longitude), iso6709(*c["position"])))


if __name__ == "__main__":
    main()
