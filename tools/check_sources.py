#!/usr/bin/python3
"""Compares the installed packages with the sources the shipped data was
made from (tools/sources/), one line a package that differs.

An extract's package (tzdata) that is installed in another version only
earns a notice: the generators read the extract, not the package.  A large
package whose file differs from the one recorded cannot regenerate the
shipped data: exit status 3, and `make data-check` leaves the map data
unchecked.

usage: check_sources.py
"""
import os
import sys

import pinned


def notice(package, installed, recorded, what=''):
    return (f'{package} {installed} is installed, the shipped data was made from {recorded}{what}: '
            f'`make data-update` takes the installed one')


def main():
    lines = []
    for path in pinned.EXTRACTS:
        package, recorded = pinned.extract_origin(path)
        installed = pinned.installed_version('deb', package)
        if installed is not None and installed != recorded:
            lines.append(notice(package, installed, recorded))
    large_differs = False
    told = set()
    for kind, package, recorded, path, digest in pinned.recorded_packages():
        installed = pinned.installed_version(kind, package)
        location = pinned.file_path(kind, path)
        if installed == recorded and os.path.exists(location) and pinned.sha256(location) == digest:
            continue
        large_differs = True
        if package not in told:
            told.add(package)
            what = '' if installed != recorded else f' (its {path} differs from the one recorded)'
            lines.append(notice(package, installed or '(nothing)', recorded, what))
    print(''.join(f'{line}\n' for line in dict.fromkeys(lines)), end='')
    return 3 if large_differs else 0


if __name__ == '__main__':
    sys.exit(main())
