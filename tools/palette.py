"""The VGA map palette (night row attributes 0-7, day row 8-15) of both maps
at brightness level b, in 6-bit channels, for the generators' preview
pictures and for choosing map 2's classes."""

_Y = [49, 52, 55, 58, 61, 62, 63, 63, 63, 63, 63, 63, 63, 63, 63]
_G12 = [16, 16, 17, 17, 18, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27]
_G5 = [5, 6, 7, 8, 9, 10, 12, 12, 13, 14, 15, 16, 17, 18, 19]
_G10 = [8, 8, 9, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]
_B10 = [4, 4, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]


def _up(x):
    return -(-x // 2)


def palette(map_number, b):
    """16 (red, green, blue) triples, channels 0-63."""
    i = b - 1
    grey = (12 + 2 * b, 12 + 2 * b, 16 + 2 * b)
    white = (28 + b, 28 + b, 28 + b)
    if map_number == 1:
        night = [(0, 0, 0), (0, 0, 16 + b), (0, 4 + b, 0), (4 + b, 6 + b, 0),
                 (9 + b, min(10, 4 + _up(b)), 0), (14 + b, 0, 0),
                 (6 + b, 0, min(8, 5 + (b - 1) // 3)), grey]
        day = [(_Y[i], _Y[i], 0), (0, 5 + b, min(45, 35 + b)), (0, 13 + b, 0),
               (12 + b, 14 + b, 0), (23 + b, _G12[i], 0), (23 + b, 0, 0),
               (18 + b, 0, 13 + b), white]
    else:
        night = [(0, 0, 0), (0, 0, 11 + b), (0, 5 + _up(b), 1 + _up(b)), (19 + b, 7 + b, 0),
                 (13 + b, 5 + b, 0), (0, _G5[i], 0), (20 + b, 13 + b, 7 + b), grey]
        day = [(_Y[i], _Y[i], 0), (0, 5 + b, 26 + b), (0, _G10[i], _B10[i]),
               (25 + b, 11 + b, 0), (17 + b, 7 + b, 0), (0, 7 + b, 0),
               (36 + b, 21 + b, 8 + b), white]
    return night + day


def rgb8(map_number, b):
    """The palette with channels scaled to 0-255."""
    return [tuple(round(c * 255 / 63) for c in rgb) for rgb in palette(map_number, b)]
