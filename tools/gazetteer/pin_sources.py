#!/usr/bin/env python3
"""Writes the gazetteer's pinned sources into tools/sources/ from the
packages: the rows of the gazetteer's cities (cities.txt) in the city
database of kstars-data, and the cities and countries of libgweather's
Locations.xml and of libgeonames whose names those cities are looked up by
(make_gazetteer.py). Each extract opens with the package and version it came
from. `make data-update` runs it; the gazetteer is made from the extracts.

When kstars-data is not installed it is fetched with `apt-get download` and
unpacked in a temporary folder, so the package's dependencies are never
installed.

usage: pin_sources.py
"""

import os
import sqlite3
import subprocess
import sys
import tempfile

import make_gazetteer
import sources

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import pinned  # noqa: E402  (tools/pinned.py)

CITY_DB = "/usr/share/kstars/citydb.sqlite"


def open_city_db(work):
    """The city database and kstars-data's version: the installed package's,
    else one fetched into the folder work."""
    if os.path.exists(CITY_DB):
        return sqlite3.connect(CITY_DB), pinned.installed_version("deb", "kstars-data")
    subprocess.run(["apt-get", "download", "kstars-data"], cwd=work, check=True, stdout=subprocess.DEVNULL)
    deb = os.path.join(work, next(n for n in os.listdir(work) if n.endswith(".deb")))
    subprocess.run(["dpkg-deb", "-x", deb, os.path.join(work, "x")], check=True)
    version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], capture_output=True, text=True,
                             check=True).stdout.strip()
    return sqlite3.connect(os.path.join(work, "x" + CITY_DB)), version


def looked_up(selection):
    """The name keys the cities are looked up by, and the keys of countries,
    provinces and names that are looked up as countries."""
    names, countries = set(), set()
    for country, province, _, cities in selection:
        countries |= {sources.key(country)} | ({sources.key(province)} if province else set())
        for db_name, shown, _ in cities:
            names |= {sources.key(n) for n in (db_name, shown, make_gazetteer.OTHER_NAMES.get(db_name, db_name))}
            countries.add(sources.key(db_name))
    return names, countries


def city_rows(db, selection):
    """The first row (by id) of each selected city, as make_gazetteer looks it up."""
    lines = []
    for country, province, _, cities in selection:
        for db_name, _, _ in cities:
            query = "select Latitude, Longitude from city where Country = ? and Name = ?"
            params = [country, db_name]
            if province is not None:
                query += " and Province = ?"
                params.append(province)
            row = db.execute(query + " order by id", params).fetchone()
            if row is not None:
                lines.append("\t".join(["row", country, province or "", db_name, *row]))
    return sorted(lines)


def source_lines(places, country_names, names, countries):
    """The lines of the places named by a key in names and of the first ISO
    code of each country key in countries, sorted."""
    lines = sorted("\t".join(["city", code, state, name, repr(latitude), repr(longitude)])
                   for _, code, state, name, latitude, longitude in places if name in names)
    codes = {}
    for name, code in country_names:
        codes.setdefault(sources.key(name), code)
    lines += ["\t".join(["country", key, codes[key]]) for key in sorted(countries & codes.keys())]
    return lines


def main():
    selection = make_gazetteer.read_selection(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cities.txt"))
    names, countries = looked_up(selection)
    with tempfile.TemporaryDirectory() as work:
        db, version = open_city_db(work)
        pinned.write_extract(sources.CITY_DB_ROWS, "kstars-data", version,
                             "the rows of the gazetteer's cities: country, province, name, latitude, longitude",
                             city_rows(db, selection))
        db.close()
    what = "cities (code, state, name, latitude, longitude) and countries (name, code) looked up"
    gweather_countries, geonames_countries = sources.country_names()
    pinned.write_extract(sources.GWEATHER_EXTRACT, "libgweather-4-common",
                         pinned.installed_version("deb", "libgweather-4-common"), what,
                         source_lines(sources.gweather_places(), gweather_countries, names, countries))
    pinned.write_extract(sources.GEONAMES_EXTRACT, "libgeonames0", pinned.installed_version("deb", "libgeonames0"),
                         what, source_lines(sources.geonames_places(), geonames_countries, names, countries))


if __name__ == "__main__":
    main()
