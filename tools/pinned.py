"""The sources the generators read, as the repository pins them (tools/sources/).

Small extracts of packages that change (tzdata; the lines of the city lists
the gazetteer and a few islands take) are kept in the repository, each opening with a line
"# PACKAGE VERSION: what it holds", so that the shipped data is regenerated
from the same bytes on every machine.  The large
stable sources (ETOPO5, the GSHHS shorelines, the Natural Earth raster, the
tz-lookup boundaries) are read from their installed packages; packages.tab
records the version and the SHA-256 of each file read.
"""
import hashlib
import json
import os
import subprocess

REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES_DIR = os.path.join(REPOSITORY, 'tools', 'sources')
ZONE_TAB = os.path.join(SOURCES_DIR, 'zone.tab')
STANDARD_OFFSETS = os.path.join(SOURCES_DIR, 'standard_offsets.tab')
ISLANDS = os.path.join(SOURCES_DIR, 'islands.tab')
PACKAGES = os.path.join(SOURCES_DIR, 'packages.tab')
# Every file of tools/sources/ but packages.tab is an extract (the
# gazetteer's are written by tools/gazetteer/pin_sources.py).
EXTRACTS = tuple(sorted(os.path.join(SOURCES_DIR, name) for name in os.listdir(SOURCES_DIR)
                        if name != os.path.basename(PACKAGES)))
NPM_MODULES = os.path.join(REPOSITORY, 'build', 'data-npm', 'node_modules')
TZ_LOOKUP = '@photostructure/tz-lookup'


def extract_origin(path):
    """(package, version) named on an extract's first line."""
    with open(path, encoding='utf-8') as f:
        first = f.readline()
    package, version = first.removeprefix('# ').split(':')[0].split()
    return package, version


def write_extract(path, package, version, what, lines):
    """Writes an extract: its first line names the package and version."""
    with open(path, 'w', encoding='utf-8') as f:
        f.write(f'# {package} {version}: {what}\n')
        f.write(''.join(line + '\n' for line in lines))


def extract_lines(path):
    """The lines of an extract without its comments."""
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n') for line in f if not line.startswith('#')]


def parse_offset(text):
    """Hours east of Greenwich of a "+05:30" or "-03:30" text."""
    hours, minutes = text[1:].split(':')
    value = int(hours) + int(minutes) / 60
    return -value if text[0] == '-' else value


def standard_offsets(path=STANDARD_OFFSETS):
    """{IANA zone name: standard offset east of Greenwich, in hours}."""
    return {name: parse_offset(offset) for name, offset in (line.split() for line in extract_lines(path))}


def upstream_version(version):
    """The upstream part of a Debian version: "2025b" of "2025b-0+deb12u2"."""
    return version.split(':')[-1].rsplit('-', 1)[0]


def tzdata_version():
    """The tz database's version the zones were made from, as "2025b"."""
    return upstream_version(extract_origin(STANDARD_OFFSETS)[1])


def recorded_packages(path=PACKAGES):
    """[(kind, package, version, path, sha256)] of packages.tab; the path of
    an npm package's file is relative to build/data-npm/node_modules."""
    return [tuple(line.split()) for line in extract_lines(path)]


def file_path(kind, path):
    return os.path.join(NPM_MODULES, path) if kind == 'npm' else path


def tz_lookup_version():
    return next(version for kind, package, version, _, _ in recorded_packages() if package == TZ_LOOKUP)


def installed_version(kind, package):
    """The installed version of a Debian or npm package, or None."""
    if kind == 'npm':
        try:
            with open(os.path.join(NPM_MODULES, package, 'package.json'), encoding='utf-8') as f:
                return json.load(f)['version']
        except FileNotFoundError:
            return None
    result = subprocess.run(['dpkg-query', '-W', '-f=${Version}', package], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else None


def sha256(path):
    digest = hashlib.sha256()
    with open(path, 'rb') as f:
        for block in iter(lambda: f.read(1 << 20), b''):
            digest.update(block)
    return digest.hexdigest()
