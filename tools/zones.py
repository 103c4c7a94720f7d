"""The whole-hour standard-time zone of every VGA map pixel.

Zone numbers count hours west of Greenwich, 0 to 23.  A pixel's zone is the
standard offset (tools/sources/standard_offsets.tab, from tzdata) of the IANA
zones that the timezone-boundary data of @photostructure/tz-lookup gives over
the pixel.  Offsets that are not whole hours (India +5:30, Nepal +5:45,
Newfoundland -3:30, ...) go to the whole hour toward Greenwich, that is the
offset is cut toward zero.  The open sea (the data's Etc/GMT zones) and all
of the map south of 60 S take the nominal zone of the longitude, 15 degrees
wide around each multiple of 15 degrees.  Sea within COAST_BUFFER_PX pixels
of a land-zone pixel takes the zone of the nearest land-zone pixel, so that
zone borders leave the coasts in smooth curves instead of tracing them.
"""
import functools
import os
import subprocess

import numpy as np
from scipy import ndimage

import gvmap
import pinned

COAST_BUFFER_PX = 4
OPEN_SEA_SOUTH_OF = -60.0
_TOOLS = os.path.dirname(os.path.abspath(__file__))


def tz_names(points, node_path):
    """IANA names of (latitude, east longitude) points."""
    text = ''.join(f'{lat:.6f} {lon:.6f}\n' for lat, lon in points)
    env = dict(os.environ, NODE_PATH=node_path)
    result = subprocess.run(['node', os.path.join(_TOOLS, 'tz_lookup.js')], input=text,
                            capture_output=True, text=True, env=env, check=True)
    return result.stdout.split('\n')[:len(points)]


@functools.cache
def _standard_offsets():
    return pinned.standard_offsets()


def standard_offset_hours(name):
    """Standard offset east of Greenwich, in hours, as the pinned extract of
    the tz database gives it: the offset kept in winter
    (tools/update_sources.py)."""
    return _standard_offsets()[name]


def zone_of_offset(offset_hours):
    """Zone number (hours west, 0-23) of an offset east: cut toward zero."""
    return int(-np.trunc(offset_hours)) % 24


def nominal_zone(east_deg):
    return int(np.floor(-east_deg / 15.0 + 0.5)) % 24


SUBSAMPLES = 5      # per pixel side
LAND_VOTE = 100     # a point on land outweighs the points on territorial water


def exact_zone(offset_hours):
    """Zone number (hours west, 0 to under 24) of an offset east, fraction kept:
    India +5:30 is 18.5, Chatham +12:45 is 11.25."""
    return float(-offset_hours % 24)


class Samples:
    """The points looked up over map rows 47-446 and columns 63-639
    (400 x 577): SUBSAMPLES x SUBSAMPLES points a pixel, arrays of shape
    (rows, n, columns, n).  offset: each point's standard offset east in
    hours, NaN on the open sea (the data's Etc/ zones); weight: its vote,
    LAND_VOTE on land (land_cells, the 5-minute land grid), else 1."""

    def __init__(self, node_path, land_cells):
        rows = np.arange(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 1)
        self.cols = np.arange(gvmap.VGA_LEFT, gvmap.VGA_RIGHT + 1)
        n = SUBSAMPLES
        frac = (np.arange(n) + 0.5) / n - 0.5
        sub_lat = gvmap.latitude_at_row(rows[:, None] + frac[None, :])
        sub_east = np.clip(np.array([gvmap.column_centre_east(c) for c in self.cols])[:, None] + frac * 0.625,
                           -179.999, 179.999)
        lat = np.broadcast_to(sub_lat[:, :, None, None], (len(rows), n, len(self.cols), n))
        east = np.broadcast_to(sub_east[None, None, :, :], lat.shape)
        names = tz_names(list(zip(lat.ravel().tolist(), east.ravel().tolist())), node_path)
        unique, index = np.unique(np.array(names), return_inverse=True)
        offset_of_unique = np.array([np.nan if name.startswith('Etc/') else standard_offset_hours(name)
                                     for name in unique])
        self.offset = offset_of_unique[index].reshape(lat.shape)
        cell_row = np.clip(((90.0 - lat) * 12).astype(int), 0, land_cells.shape[0] - 1)
        cell_col = np.clip(((east + 180.0) * 12).astype(int), 0, land_cells.shape[1] - 1)
        self.weight = np.where(land_cells[cell_row, cell_col], LAND_VOTE, 1)
        self.centre_lat = gvmap.row_centre_latitude(rows)
        self.shape = (len(rows), len(self.cols))

    def votes(self, key, count):
        """Votes (rows, columns, count) of the points by key (an integer array
        like offset, -1 for no vote)."""
        votes = np.zeros(self.shape + (count,), dtype=np.int64)
        r_idx, _, c_idx, _ = np.indices(key.shape)
        voting = key >= 0
        np.add.at(votes, (r_idx[voting], c_idx[voting], key[voting]), self.weight[voting])
        return votes


def zone_grid(samples, land_near):
    """Zones of map rows 47-446 and columns 63-639 (400 x 577), the mask
    of pixels whose zone comes from land data (not the open sea), and the
    pixel whose zone each pixel takes (itself, or on the sea near the coast
    the nearest land-zone pixel: (rows, columns) index arrays).

    The land zone with most votes wins a pixel; the open sea only where no
    point lies in a land zone.  Land-zone data counts only on pixels in
    land_near (land or next to it): the boundary data's coarse tiles over
    territorial waters are left out."""
    sea = np.isnan(samples.offset)
    point_zone = np.full(samples.offset.shape, -1)
    point_zone[~sea] = (-np.trunc(samples.offset[~sea])).astype(int) % 24
    votes = samples.votes(point_zone, 24)
    from_land = votes.any(axis=2) & land_near & (samples.centre_lat >= OPEN_SEA_SOUTH_OF)[:, None]
    nominal = np.array([nominal_zone(gvmap.column_centre_east(c)) for c in samples.cols])
    zones = np.where(from_land, np.argmax(votes, axis=2), nominal[None, :]).astype(np.int16)
    distance, (near_i, near_j) = ndimage.distance_transform_edt(~from_land, return_indices=True)
    buffer = ~from_land & (distance <= COAST_BUFFER_PX)
    source_i, source_j = np.indices(zones.shape)
    source_i[buffer], source_j[buffer] = near_i[buffer], near_j[buffer]
    return zones[source_i, source_j], from_land, (source_i, source_j)
