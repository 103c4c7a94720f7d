"""Shared geometry and file writers of the map generators.

Every projected value (the row of a latitude, the column of a longitude, the
latitude of a row position) comes from the programs' own routines through
gv_map_projection (tools/map_projection.cpp, built with the project; its
path in GV_MAP_PROJECTION, else build/gv_map_projection), so that every pixel of a generated picture lies
exactly where the programs put cities, zone lines and the terminator, on any
CPU.  Longitudes here are east positive unless a name says west.  The
functions take a number or an array of numbers and answer alike.
"""
import os
import struct
import subprocess

import numpy as np

F = np.float32

# VGA map: rows 47 (80 N) to 446 (70 S), columns 63 (180 W) to 639 (180 E).
VGA_TOP, VGA_BOTTOM, VGA_LEFT, VGA_RIGHT = 47, 446, 63, 639
# CGA map: rows 18 (80 N) to 186 (70 S), columns 30 (180 W) to 318 (180 E).
CGA_TOP, CGA_BOTTOM, CGA_LEFT, CGA_RIGHT = 18, 186, 30, 318

_REPOSITORY = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
_tool = None


def built_tool(name, variable):
    """Path of a tool built with the project: the environment variable's
    value, else build/name."""
    return os.environ.get(variable) or os.path.join(_REPOSITORY, 'build', name)


def _ask(command, words):
    """The projection tool's answers to one command over a list of number texts."""
    global _tool
    if _tool is None:
        _tool = subprocess.Popen([built_tool('gv_map_projection', 'GV_MAP_PROJECTION')],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    _tool.stdin.write(' '.join([command] + words) + '\n')
    _tool.stdin.flush()
    answers = _tool.stdout.readline().split()
    if len(answers) != len(words):
        raise RuntimeError(f'gv_map_projection gave no answer to {command}')
    return answers


def _answer(command, values, dtype, result_type):
    """command over values (a number or an array) taken as dtype: results of result_type, same shape."""
    array = np.asarray(values, dtype=dtype)
    answers = _ask(command, [repr(float(v)) for v in array.ravel()]) if array.size else []
    return np.array(answers, dtype=result_type).reshape(array.shape)[()]


def singles(texts):
    """Number texts read as the programs read their files: single precision."""
    return np.array(_ask('single', list(texts)), dtype=F)


def latitude_to_y(phi_deg):
    """Screen row of the VGA map for latitude phi_deg, north positive."""
    return _answer('vga-row', phi_deg, F, np.int64)


def longitude_to_x(west_deg):
    """Screen column of the VGA map for longitude west_deg, west positive."""
    return _answer('vga-column', west_deg, F, np.int64)


def cga_latitude_to_y(phi_deg):
    """Screen row of the CGA map for latitude phi_deg, north positive."""
    return _answer('cga-row', phi_deg, F, np.int64)


def cga_longitude_to_x(west_deg):
    """Screen column of the CGA map for longitude west_deg: the pixel whose
    centre is nearest, halves to the east, so that every column takes the
    same number of grid cells."""
    x = _answer('cga-column', west_deg, F, F)
    return np.floor(x + F(0.5)).astype(np.int64)


def latitude_at_row(y):
    """Latitude at the continuous row position y (y = r at the centre of row r)."""
    return _answer('vga-row-latitude', np.asarray(y) + 0.5, np.float64, np.float64)


def row_centre_latitude(row):
    """Latitude shown at the centre of VGA row `row`."""
    return latitude_at_row(row)


def row_edge_latitude(row_edge):
    """Latitude of the top edge of VGA row `row_edge`."""
    return _answer('vga-row-latitude', row_edge, np.float64, np.float64)


def cga_row_edge_latitude(row_edge):
    """Latitude of the top edge of CGA row `row_edge`."""
    return _answer('cga-row-latitude', row_edge, np.float64, np.float64)


def column_centre_east(col):
    """East longitude at the centre of VGA column `col`."""
    return (col - VGA_LEFT) * 0.625 - 180.0


def memory_image(segment, data):
    """A memory-image file: FD, segment, offset 0, byte count, the bytes."""
    return struct.pack('<BHHH', 0xFD, segment, 0, len(data)) + bytes(data)


def plane_files(attributes):
    """The four VGA plane files (BLU, GRN, RED, INT) of a 480 x 640 array of
    attributes 0 to 15; each plane is 480 rows of 80 bytes, leftmost pixel in
    the most significant bit."""
    files = {}
    for bit, ext in enumerate(('BLU', 'GRN', 'RED', 'INT')):
        plane = ((attributes >> bit) & 1).astype(np.uint8)
        files[ext] = memory_image(0xA000, np.packbits(plane, axis=1).tobytes())
    return files


def cga_image(colours):
    """The CGA screen memory (B800, 16,384 bytes, interlaced rows) of a
    200 x 320 array of colours 0 to 3, leftmost pixel in the highest bits."""
    memory = bytearray(16384)
    for row in range(200):
        px = colours[row].astype(np.uint8).reshape(80, 4)
        packed = (px[:, 0] << 6) | (px[:, 1] << 4) | (px[:, 2] << 2) | px[:, 3]
        offset = (row % 2) * 8192 + (row // 2) * 80
        memory[offset:offset + 80] = packed.tobytes()
    return memory_image(0xB800, memory)


def write_if_changed(path, data):
    """Writes bytes to path; the mtime of an unchanged file is kept."""
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, 'wb') as f:
        f.write(data)


def format_number(value, decimals):
    """A number as the data files write it: fixed decimals, no trailing zeros."""
    text = f'{value:.{decimals}f}'.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text
