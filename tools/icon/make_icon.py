#!/usr/bin/env python3
"""The desktop icon: a square of the GVV30 natural map at an equinox, with the
day side, the night side and the Sun, averaged down to 128 x 128 pixels.

    python3 tools/icon/make_icon.py build/GVV30 desktop/globevigil.png

The map comes from the program itself (--render), so the icon shows what the
program draws. Only the standard library is used: the program writes plain
8-bit palette PNGs, which are read here directly.
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SETTINGS = "5,41.5,81.7,41,30,81,42,0,0,10,0,0,2,0\n"  # natural map, no zone lines or cities
CLOCK = "2026-03-20T09:00:00"                       # an equinox: straight day edges
CROP = (110, 96, 430, 416)                           # left, top, right, bottom: 320 x 320 pixels
SIZE = 128


def chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def read_palette_png(path):
    """Width, height, rows of palette indices and the palette of a palette PNG
    of 1, 2, 4 or 8 bits a pixel."""
    data = open(path, "rb").read()
    idat, palette = b"", []
    for kind, body in chunks(data):
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert colour == 3 and depth in (1, 2, 4, 8), "a palette PNG"
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
    stride = (width * depth + 7) // 8
    raw, rows, previous = zlib.decompress(idat), [], bytearray(stride)
    per_byte, mask = 8 // depth, (1 << depth) - 1
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - 1] if x else 0
            up, upper_left = previous[x], previous[x - 1] if x else 0
            row[x] = (row[x] + (0, left, up, (left + up) // 2, paeth(left, up, upper_left))[kind]) & 255
        previous = row
        rows.append([(row[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask for x in range(width)])
    return width, height, rows, palette


def write_rgb_png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(v for p in pixels[y * size:(y + 1) * size] for v in p) for y in range(size))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    open(path, "wb").write(png)


def main(program, out):
    with tempfile.TemporaryDirectory() as work:
        open(os.path.join(work, "GVV30.DAT"), "w").write(SETTINGS)
        open(os.path.join(work, "HLITEV30.DAT"), "w").write("0\n")
        picture = os.path.join(work, "map.png")
        subprocess.run([program, "--dir=" + work, "--clock=" + CLOCK, "--render=" + picture], check=True)
        _, _, rows, palette = read_palette_png(picture)
    left, top, right, bottom = CROP
    step = (right - left) / SIZE
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            block = [palette[rows[top + int(y * step) + dy][left + int(x * step) + dx]]
                     for dy in range(int(step)) for dx in range(int(step))]
            pixels.append(tuple(sum(c[i] for c in block) // len(block) for i in range(3)))
    write_rgb_png(out, SIZE, pixels)


if __name__ == "__main__":
    main(*sys.argv[1:3])
