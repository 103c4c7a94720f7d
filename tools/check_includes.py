#!/usr/bin/env python3
"""Checks that the program's folders include only downward.

Each folder may include its own headers and those of the folders listed for
it below, always as "folder/file.h"; only platform/ includes system, SDL and
library headers (an angle include with a dot or a slash in its name); the
others use the C++ standard library alone. Inside platform/ the rooms are
layered too: its own files (the machine) tie the devices, the DOS services
and the displays; the DOS services and the displays stand on the devices;
the program above sees no display. README.md ("Where things are") tells the
same rules in words. Prints each include that breaks them and exits 1; run
from anywhere: tools/check_includes.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

# What the program sees of the virtual PC: the machine and its devices and
# DOS services, never its displays (the machine chooses and feeds them).
PC = {"platform", "platform/devices", "platform/dos"}
MAY_INCLUDE = {
    "apps": {"apps", "screens", "vga", "cga", "core", "astro"} | PC,
    "screens": {"screens", "core", "astro"} | PC,
    "vga": {"vga", "core", "astro"} | PC,
    "cga": {"cga", "core", "astro"} | PC,
    "core": {"core", "astro"} | PC,
    "astro": {"astro"},
    "platform": {"platform", "platform/devices", "platform/dos", "platform/displays"},
    "platform/displays": {"platform/displays", "platform/devices"},
    "platform/dos": {"platform/dos", "platform/devices"},
    "platform/devices": {"platform/devices"},
}
# The folders whose sub-folders are rooms of their own (listed above).
ROOMS_INSIDE = {"platform"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(name):
    """The room that an include names: "platform/dos/files.h" -> "platform/dos"."""
    parts = name.split("/")
    if parts[0] in ROOMS_INSIDE and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def problems(root):
    for folder, allowed in MAY_INCLUDE.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or room_of(str(path.relative_to(root))) != folder:
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, name = match.groups()
                where = f"{path.relative_to(root)}:{number}: {name}"
                if kind == "<":
                    if folder.split("/")[0] != "platform" and ("." in name or "/" in name):
                        yield f"{where}: only platform/ includes system and library headers"
                elif "/" not in name:
                    yield f"{where}: name the folder (\"{folder}/{name}\")"
                elif room_of(name) not in allowed:
                    yield f"{where}: {folder}/ may include only {', '.join(sorted(allowed))}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(problems(root))
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
