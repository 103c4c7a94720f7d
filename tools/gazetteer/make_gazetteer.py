#!/usr/bin/env python3
"""Builds data/GAZ30.DAT, the gazetteer: 425 fixed records of 62 characters,
one city a record, lined up under the viewer's column header

    COUNTRY              CITY             DEG   MIN      DEG   MIN

with latitude (north positive) and longitude (west positive) in whole degrees
and minutes of arc, sorted by state or country, then city.

The cities are those listed in cities.txt beside this script. Their positions
come from the city database of Debian's kstars-data package
(/usr/share/kstars/citydb.sqlite), except where tzdata's zone.tab names the
city (a zone's principal city, given to the minute of arc): that position is
taken instead, since the city database is a few minutes off for some of them.
A city may also carry its position in cities.txt (see there). When kstars-data
is not installed the script fetches it with `apt-get download` and unpacks it
in a temporary folder, so the package's dependencies are never installed.
"""

import argparse
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import unicodedata

RECORD_LENGTH = 62
RECORD_COUNT = 425
CITY_DB = "/usr/share/kstars/citydb.sqlite"
ZONE_TAB = "/usr/share/zoneinfo/zone.tab"
SAME_CITY_DEG = 1.5  # a zone.tab city this close to the database's is the same city
REGION_WIDTH = 20  # column 1 to 20, a blank before the city at column 22
CITY_WIDTH = 16    # column 22 to 37


def plain(text):
    """The text in plain ASCII letters: accents dropped."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if ord(c) < 128)


def parse_angle(text):
    """Decimal degrees from the database's ' 41° 29\\' 51\"' form."""
    m = re.fullmatch(r"\s*(-?)\s*(\d+)°\s*(\d+)'\s*(\d+)\"\s*", text)
    if not m:
        raise ValueError("unreadable angle %r" % text)
    value = int(m.group(2)) + int(m.group(3)) / 60 + int(m.group(4)) / 3600
    return -value if m.group(1) else value


def parse_iso6709(text):
    """(latitude, longitude east positive) from zone.tab's +DDMM+DDDMM[SS] form."""
    m = re.fullmatch(r"([+-])(\d\d)(\d\d)(\d\d)?([+-])(\d\d\d)(\d\d)(\d\d)?", text)
    if not m:
        raise ValueError("unreadable position %r" % text)
    g = m.groups()
    latitude = int(g[1]) + int(g[2]) / 60 + int(g[3] or 0) / 3600
    longitude = int(g[5]) + int(g[6]) / 60 + int(g[7] or 0) / 3600
    return (latitude if g[0] == "+" else -latitude), (longitude if g[4] == "+" else -longitude)


def read_zone_cities(path):
    """{city name: [(latitude, longitude east positive)]} of zone.tab."""
    cities = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.split("\t")
            name = fields[2].split("/")[-1].replace("_", " ")
            cities.setdefault(name, []).append(parse_iso6709(fields[1]))
    return cities


def zone_position(zone_cities, name, latitude, longitude):
    for zone_latitude, zone_longitude in zone_cities.get(name, []):
        if abs(zone_latitude - latitude) < SAME_CITY_DEG and abs(zone_longitude - longitude) < SAME_CITY_DEG:
            return zone_latitude, zone_longitude
    return latitude, longitude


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
    """[(country, province, label, [(db_name, shown_name, position or None)])]."""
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
                given = parse_iso6709(position.strip()) if position else None
                names.append((db_name.strip(), (shown or db_name).strip(), given))
            regions.append((country.strip(), province.strip() or None, label, names))
    return regions


def open_city_db(explicit):
    if explicit:
        return sqlite3.connect(explicit), None
    if os.path.exists(CITY_DB):
        return sqlite3.connect(CITY_DB), None
    work = tempfile.TemporaryDirectory()
    subprocess.run(["apt-get", "download", "kstars-data"], cwd=work.name, check=True,
                   stdout=subprocess.DEVNULL)
    deb = next(n for n in os.listdir(work.name) if n.endswith(".deb"))
    subprocess.run(["dpkg-deb", "-x", deb, "x"], cwd=work.name, check=True)
    return sqlite3.connect(os.path.join(work.name, "x" + CITY_DB)), work


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--citydb", help="path of citydb.sqlite (default: kstars-data's)")
    parser.add_argument("--output", default=os.path.join(here, "..", "..", "data", "GAZ30.DAT"))
    args = parser.parse_args()

    db, keep = open_city_db(args.citydb)
    zone_cities = read_zone_cities(ZONE_TAB)
    problems = []
    records = []
    for country, province, label, names in read_selection(os.path.join(here, "cities.txt")):
        if len(label) > REGION_WIDTH:
            problems.append("region label too long: %s" % label)
        for db_name, shown, given in names:
            query = "select Latitude, Longitude from city where Country = ? and Name = ?"
            params = [country, db_name]
            if province is not None:
                query += " and Province = ?"
                params.append(province)
            rows = db.execute(query + " order by id", params).fetchall()
            if not rows:
                problems.append("not in the city database: %s, %s" % (db_name, label))
                continue
            city = plain(shown)
            if len(city) > CITY_WIDTH:
                problems.append("city name too long: %s" % city)
            latitude, longitude = parse_angle(rows[0][0]), parse_angle(rows[0][1])
            latitude, longitude = given or zone_position(zone_cities, db_name, latitude, longitude)
            records.append((label, city, latitude, -longitude))  # both sources count east positive
    del keep
    if len(records) != RECORD_COUNT:
        problems.append("%d cities selected, the gazetteer holds %d" % (len(records), RECORD_COUNT))
    if problems:
        sys.exit("\n".join(problems))

    records.sort(key=lambda r: (r[0].lower(), r[1].lower()))
    text = "".join(record(*r) for r in records)
    with open(args.output, "wb") as f:
        f.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
