"""City positions of three sources independent of the city database the
gazetteer's selection comes from, all shipped by Debian:

- tzdata's zone.tab (its pinned extract, tools/sources/zone.tab): the
  principal city of each time zone, to the minute or second of arc, with
  its country's ISO code (public domain);
- libgweather's Locations.xml (package libgweather-4-common): cities by
  country and state, to a few decimals of a degree (GPL-2+);
- the GeoNames cities compiled into libgeonames (package libgeonames0), read
  through the library's own functions: cities of 15,000 people or more, by
  country and state, to 1e-5 degree (data CC-BY-4.0, geonames.org).

A place is (source, country code, state, name, latitude, longitude), north and
east positive, the name in plain lower-case letters (see key()).

The gazetteer is made from extracts of these sources pinned in tools/sources/
(pin_sources.py writes them from the packages): the places and countries
whose names the gazetteer's cities are looked up by, and the city database's
rows of those cities.
"""

import ctypes
import os
import re
import unicodedata
import xml.etree.ElementTree as ElementTree

PINNED = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "sources")
ZONE_TAB = os.path.join(PINNED, "zone.tab")
CITY_DB_ROWS = os.path.join(PINNED, "kstars_cities.tab")
GWEATHER_EXTRACT = os.path.join(PINNED, "libgweather_cities.tab")
GEONAMES_EXTRACT = os.path.join(PINNED, "geonames_cities.tab")
LOCATIONS_XML = "/usr/share/libgweather-4/Locations.xml"
GEONAMES_LIBRARY = "libgeonames.so.0"


def plain(text):
    """The text in plain ASCII letters: accents dropped."""
    decomposed = unicodedata.normalize("NFKD", text)
    return "".join(c for c in decomposed if ord(c) < 128)


def key(name):
    """A name as the sources are compared: plain lower-case letters and digits,
    "saint" and "st." alike."""
    words = re.findall(r"[a-z0-9]+", plain(name).lower())
    return " ".join("st" if w == "saint" else w for w in words)


def parse_iso6709(text):
    """(latitude, longitude east positive) from zone.tab's +DDMM+DDDMM[SS] form."""
    m = re.fullmatch(r"([+-])(\d\d)(\d\d)(\d\d)?([+-])(\d\d\d)(\d\d)(\d\d)?", text)
    if not m:
        raise ValueError("unreadable position %r" % text)
    g = m.groups()
    latitude = int(g[1]) + int(g[2]) / 60 + int(g[3] or 0) / 3600
    longitude = int(g[5]) + int(g[6]) / 60 + int(g[7] or 0) / 3600
    return (latitude if g[0] == "+" else -latitude), (longitude if g[4] == "+" else -longitude)


def zone_tab_places(path=ZONE_TAB):
    places = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            latitude, longitude = parse_iso6709(fields[1])
            name = fields[2].split("/")[-1].replace("_", " ")
            places.append(("zone.tab", fields[0], "", key(name), latitude, longitude))
    return places


def gweather_places(path=LOCATIONS_XML):
    """The <city> entries (not the weather stations, which are mostly
    airports) with the ISO code of their country and the name of their state."""
    places = []

    def walk(element, code, state):
        for child in element:
            if child.tag == "country":
                walk(child, child.findtext("iso-code", ""), "")
            elif child.tag == "state":
                walk(child, code, child.findtext("_name") or child.findtext("name") or "")
            elif child.tag == "city":
                name = child.findtext("_name") or child.findtext("name")
                coordinates = child.findtext("coordinates")
                if name and coordinates:
                    latitude, longitude = (float(v) for v in coordinates.split())
                    places.append(("libgweather", code, key(state), key(name), latitude, longitude))
            elif child.tag == "region":
                walk(child, code, state)

    walk(ElementTree.parse(path).getroot(), "", "")
    return places


def open_geonames(library=GEONAMES_LIBRARY):
    lib = ctypes.CDLL(library)
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    lib.geonames_city_free.argtypes = [ctypes.c_void_p]
    for field, kind in (("name", ctypes.c_char_p), ("state", ctypes.c_char_p),
                        ("country", ctypes.c_char_p), ("country_code", ctypes.c_char_p),
                        ("latitude", ctypes.c_double),
                        ("longitude", ctypes.c_double)):
        getter = getattr(lib, "geonames_city_get_" + field)
        getter.restype = kind
        getter.argtypes = [ctypes.c_void_p]
    return lib


def geonames_places():
    lib = open_geonames()
    places = []
    for index in range(lib.geonames_get_n_cities()):
        city = lib.geonames_get_city(index)
        places.append(("geonames", lib.geonames_city_get_country_code(city).decode(),
                       key(lib.geonames_city_get_state(city).decode("utf-8")),
                       key(lib.geonames_city_get_name(city).decode("utf-8")),
                       lib.geonames_city_get_latitude(city), lib.geonames_city_get_longitude(city)))
        lib.geonames_city_free(city)
    return places


def country_names():
    """[(country name, ISO code)] as libgweather spells them, and as GeoNames does."""
    gweather = [(country.findtext("_name") or country.findtext("name") or "", country.findtext("iso-code", ""))
                for country in ElementTree.parse(LOCATIONS_XML).getroot().iter("country")]
    geonames = []
    lib = open_geonames()
    for index in range(lib.geonames_get_n_cities()):
        city = lib.geonames_get_city(index)
        geonames.append((lib.geonames_city_get_country(city).decode("utf-8"),
                         lib.geonames_city_get_country_code(city).decode()))
        lib.geonames_city_free(city)
    return gweather, geonames


def pinned_lines(path, kind):
    """The tab-separated fields of an extract's lines of one kind ("city",
    "country", "row"), the kind left out."""
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t")[1:] for line in f
                if not line.startswith("#") and line.startswith(kind + "\t")]


def pinned_places(path, source):
    return [(source, code, state, name, float(latitude), float(longitude))
            for code, state, name, latitude, longitude in pinned_lines(path, "city")]


def all_places():
    return (zone_tab_places() + pinned_places(GWEATHER_EXTRACT, "libgweather")
            + pinned_places(GEONAMES_EXTRACT, "geonames"))


def pinned_country_codes():
    """[(country name key, ISO code)] as libgweather, then GeoNames spell them."""
    return [tuple(fields) for path in (GWEATHER_EXTRACT, GEONAMES_EXTRACT)
            for fields in pinned_lines(path, "country")]


def pinned_city_rows():
    """{(country, province or "", name): (latitude, longitude)} of the city
    database's rows, its angle texts as they stand."""
    return {(country, province, name): (latitude, longitude)
            for country, province, name, latitude, longitude in pinned_lines(CITY_DB_ROWS, "row")}
