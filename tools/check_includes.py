#!/usr/bin/env python3
"""Checks that the program's folders include only downward.

Each folder may include its own headers and those of the folders listed for
it below, always as "folder/file.h"; only platform/ includes system, SDL and
library headers (an angle include with a dot or a slash in its name); the
others use the C++ standard library alone. Inside platform/ the rooms are
layered too: its own files (the machine) tie the devices, the DOS services
and the displays; the DOS services and the displays stand on the devices;
the program above sees no display. README.md ("Where things are") tells the
same rules in words.

Files are layered too: no circle of includes among them (a header and its
source count as one file, so a.cpp including b.h and b.h including a.h is a
circle), and a class's members are defined in its header's folder. Prints
each include or definition that breaks a rule and exits 1; run from
anywhere: tools/check_includes.py [SOURCE_ROOT]
"""
import collections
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
# Circles of files allowed to stand for a while (each a set of files, a
# header and its source as one); none is today. A circle with one file more
# or less is refused like any other, and an allowance that no longer matches
# a circle must go.
ALLOWED_CIRCLES = []
# A class or struct defined (not only declared) in a header.
CLASS_DEFINITION = re.compile(r'^\s*(?:class|struct)\s+(\w+)\b[^;{(]*\{', re.M)
# A member defined at the top level of a source: "Type Class::Member(".
MEMBER_DEFINITION = re.compile(r'^(?:[A-Za-z_][\w:<>,\s*&]*?[\s*&])?(?:\w+::)*(\w+)::(~?\w+)\s*\(', re.M)


def room_of(name):
    """The room that an include names: "platform/dos/files.h" -> "platform/dos"."""
    parts = name.split("/")
    if parts[0] in ROOMS_INSIDE and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def program_files(root):
    """The program's sources and headers, each with the folder whose rules it follows."""
    for folder in MAY_INCLUDE:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and room_of(str(path.relative_to(root))) == folder:
                yield folder, path


def include_problems(root):
    for folder, path in program_files(root):
        allowed = MAY_INCLUDE[folder]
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


def unit_of(name):
    """A file as one with its header or source: "platform/dos/files.h" -> "platform/dos/files"."""
    return name.rsplit(".", 1)[0]


def include_graph(root):
    """unit -> {included unit: "file includes header"}, for the program's own headers."""
    graph = collections.defaultdict(dict)
    for _, path in program_files(root):
        unit = unit_of(str(path.relative_to(root)))
        graph[unit]
        for line in path.read_text(errors="replace").splitlines():
            match = INCLUDE.match(line)
            if match and match.group(1) == '"' and (root / match.group(2)).is_file():
                included = unit_of(match.group(2))
                if included != unit:
                    graph[unit].setdefault(included, f"{path.relative_to(root)} includes {match.group(2)}")
    return graph


def circles(graph):
    """The strongly connected groups of more than one unit (Tarjan's algorithm)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in graph.get(unit, {}):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == unit:
                    break
            if len(group) > 1:
                found.append(group)

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def one_round(graph, group):
    """The includes of one way round a circle, from its first unit back to it."""
    start = min(group)
    came_from = {start: None}
    queue = collections.deque([start])
    while queue:
        unit = queue.popleft()
        for other in sorted(graph[unit]):
            if other == start:
                steps = [graph[unit][start]]
                while came_from[unit] is not None:
                    steps.append(graph[came_from[unit]][unit])
                    unit = came_from[unit]
                return list(reversed(steps))
            if other in group and other not in came_from:
                came_from[other] = unit
                queue.append(other)
    return []


def circle_problems(root, allowed_circles):
    graph = include_graph(root)
    found = circles(graph)
    for group in found:
        if group not in allowed_circles:
            yield (f"circle among files {', '.join(sorted(group))} (a header and its source count as one): "
                   + "; ".join(one_round(graph, group)))
    for group in allowed_circles:
        if group not in found:
            yield f"the allowed circle {', '.join(sorted(group))} is no circle now: remove its allowance"


def split_class_problems(root):
    files = list(program_files(root))
    folders_of = collections.defaultdict(set)
    for _, path in files:
        if path.suffix == ".h":
            for name in CLASS_DEFINITION.findall(path.read_text(errors="replace")):
                folders_of[name].add(path.parent)
    for _, path in files:
        if path.suffix != ".cpp":
            continue
        text = path.read_text(errors="replace")
        own = set(CLASS_DEFINITION.findall(text))  # classes of the source's own, in its unnamed namespace
        for match in MEMBER_DEFINITION.finditer(text):
            name, member = match.groups()
            if name in own or name not in folders_of or path.parent in folders_of[name]:
                continue
            number = text.count("\n", 0, match.start(1)) + 1
            homes = ", ".join(sorted(str(folder.relative_to(root)) + "/" for folder in folders_of[name]))
            yield (f"{path.relative_to(root)}:{number}: {name}::{member} defined outside {homes}, "
                   f"the folder of {name}'s header")


def problems(root, allowed_circles=ALLOWED_CIRCLES):
    yield from include_problems(root)
    yield from circle_problems(root, allowed_circles)
    yield from split_class_problems(root)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    found = list(problems(root))
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} include(s) or definition(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
