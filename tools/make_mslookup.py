#!/usr/bin/python3
"""Generates MSLOOKUP.DAT: the latitude shown at the centre of each VGA map
row 47 to 445, one number a line, so that the mouse read-out agrees with the
map projection (each value maps back to its own row).

usage: make_mslookup.py DATA_DIR
"""
import sys

import gvmap


def lookup_text():
    lines = []
    for row in range(gvmap.VGA_TOP, gvmap.VGA_BOTTOM):
        lat = gvmap.row_centre_latitude(row)
        text = gvmap.format_number(lat, 4)
        assert gvmap.latitude_to_y(float(text)) == row, (row, text)
        lines.append(text)
    return '\n'.join(lines) + '\n'


if __name__ == '__main__':
    gvmap.write_if_changed(f'{sys.argv[1]}/MSLOOKUP.DAT', lookup_text().encode('ascii'))
