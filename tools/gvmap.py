"""Shared geometry and file writers of the map generators.

The projections are evaluated in IEEE single precision, operation by
operation, exactly as the programs compute them, so that every pixel of a
generated picture lies where the programs put cities, zone lines and the
terminator.  Longitudes here are east positive unless a name says west.
"""
import struct

import numpy as np

F = np.float32
PI = F(3.1415927)

# VGA map: rows 47 (80 N) to 446 (70 S), columns 63 (180 W) to 639 (180 E).
VGA_TOP, VGA_BOTTOM, VGA_LEFT, VGA_RIGHT = 47, 446, 63, 639
_K = F(-0.0277203675)
_A = F(_K / F(2.302585093))
_B = F(F(48.0) - F(F(8365.2) * _K))
_TAN_PARTS = F(7915.704468)
_SIN_PARTS = F(23.268932)

# CGA map: rows 18 (80 N) to 186 (70 S), columns 30 (180 W) to 318 (180 E).
CGA_TOP, CGA_BOTTOM, CGA_LEFT, CGA_RIGHT = 18, 186, 30, 318
_CGA_K = F(F(-0.011730533) / F(2.302585093))
_CGA_Y0 = F(F(18.0) + F(F(0.011730533) * F(8365.2)))


def _row_value(phi_deg, a, b):
    """Continuous row of latitude phi_deg (array or scalar), single precision."""
    phi = np.asarray(phi_deg, dtype=F)
    tangent = np.tan(((phi / F(2.0) + F(45.0)) * PI) / F(180.0)).astype(F)
    log_term = (F(a * _TAN_PARTS) * np.log(tangent).astype(F)).astype(F)
    sin_term = (F(a * _SIN_PARTS) * np.sin((phi * PI) / F(180.0)).astype(F)).astype(F)
    return (((F(0.5) + b) + log_term) + sin_term).astype(F)


def latitude_to_y(phi_deg):
    """Screen row of the VGA map for latitude phi_deg, north positive."""
    return np.floor(_row_value(phi_deg, _A, _B)).astype(np.int64)


def longitude_to_x(west_deg):
    """Screen column of the VGA map for longitude west_deg, west positive."""
    lam = np.asarray(west_deg, dtype=F)
    return np.floor(((F(0.5) - lam / F(360.0)) * F(576.0) + F(63.5)).astype(F)).astype(np.int64)


def cga_latitude_to_y(phi_deg):
    """Screen row of the CGA map for latitude phi_deg, north positive."""
    return np.floor(_row_value(phi_deg, _CGA_K, _CGA_Y0)).astype(np.int64)


def cga_longitude_to_x(west_deg):
    """Screen column of the CGA map for longitude west_deg: the float value
    rounded to the nearest pixel, as the drawing services do."""
    lam = np.asarray(west_deg, dtype=F)
    x = ((F(0.5) - lam / F(360.0)) * F(288.0) + F(30.0)).astype(F)
    return np.floor(x + F(0.5)).astype(np.int64)


def _inverse_row(target, a, b):
    """Latitude whose continuous row (before rounding down) is target, by
    bisection in double precision on the single-precision row function."""
    lo, hi = -89.0, 89.0
    for _ in range(80):
        mid = (lo + hi) / 2.0
        if float(_row_value(mid, a, b)) > target:  # rows grow southward
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2.0


def row_centre_latitude(row):
    """Latitude shown at the centre of VGA row `row`."""
    return _inverse_row(row + 0.5, _A, _B)


def latitude_at_row(y):
    """Latitude at the continuous row position y (y = r at the centre of row r)."""
    return _inverse_row(y + 0.5, _A, _B)


def row_edge_latitude(row_edge):
    """Latitude of the top edge of VGA row `row_edge`."""
    return _inverse_row(float(row_edge), _A, _B)


def cga_row_edge_latitude(row_edge):
    """Latitude of the top edge of CGA row `row_edge`."""
    return _inverse_row(float(row_edge), _CGA_K, _CGA_Y0)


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
