#!/usr/bin/env python3
"""Builds the help files from the texts beside this script: vga.txt gives
data/HELPV30.DAT, cga.txt gives data/HELPC30.DAT. The viewer shows as many
pages as the file holds, up to 99.

A text holds its pages one after another, separated by a line "=== page".
Each page has at most 18 lines of at most 80 plain ASCII characters. The help
file is a run of fixed 80-character records, one screen line each, with no
line ends: every line is padded with blanks to 80 characters and every page
with blank lines to 18 records. "@TZDATA_VERSION@" in a text stands for the
version of the tz database the shipped zone files were made from, as its
pinned extract names it (tools/pinned.py).

usage: make_help.py [DATA_DIR]   (default: data/ of the repository)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import pinned  # noqa: E402  (tools/pinned.py)

RECORD_LENGTH = 80
LINES_PER_PAGE = 18
MAX_PAGES = 99
FILES = [("vga.txt", "HELPV30.DAT"), ("cga.txt", "HELPC30.DAT")]


def records(source):
    with open(source, encoding="ascii") as f:
        pages = f.read().replace("@TZDATA_VERSION@", pinned.tzdata_version()).split("=== page\n")
    if len(pages) > MAX_PAGES:
        sys.exit("%s: %d pages, the viewer shows at most %d" % (source, len(pages), MAX_PAGES))
    out = []
    for number, page in enumerate(pages, 1):
        lines = page.splitlines()
        if len(lines) > LINES_PER_PAGE:
            sys.exit("%s: page %d has %d lines, at most %d fit" % (source, number, len(lines), LINES_PER_PAGE))
        for line in lines:
            if len(line) > RECORD_LENGTH:
                sys.exit("%s: page %d: line longer than %d: %s" % (source, number, RECORD_LENGTH, line))
        lines += [""] * (LINES_PER_PAGE - len(lines))
        out += [line.ljust(RECORD_LENGTH) for line in lines]
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    for source, target in FILES:
        text = "".join(records(os.path.join(here, source)))
        with open(os.path.join(data, target), "wb") as f:
            f.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
