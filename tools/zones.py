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


def zone_grid(node_path, land_near, land_cells):
    """Zones of map rows 47-446 and columns 63-639 (400 x 577), and the mask
    of pixels whose zone comes from land data (not the open sea).

    Each pixel is looked up at SUBSAMPLES x SUBSAMPLES points spread over it;
    the land zone with most votes wins, points on land (land_cells, the
    5-minute land grid) outvoting points on territorial water; the open sea
    only where no point lies in a land zone.  Land-zone data counts only on
    pixels in land_near (land or next to it): the boundary data's coarse
    tiles over territorial waters are left out."""
    rows = np.arange(gvmap.VGA_TOP, gvmap.VGA_BOTTOM + 1)
    cols = np.arange(gvmap.VGA_LEFT, gvmap.VGA_RIGHT + 1)
    n = SUBSAMPLES
    frac = (np.arange(n) + 0.5) / n - 0.5
    sub_lat = gvmap.latitude_at_row(rows[:, None] + frac[None, :])
    sub_east = np.clip(np.array([gvmap.column_centre_east(c) for c in cols])[:, None] + frac * 0.625,
                       -179.999, 179.999)
    lat = np.broadcast_to(sub_lat[:, :, None, None], (len(rows), n, len(cols), n))
    east = np.broadcast_to(sub_east[None, None, :, :], lat.shape)
    names = tz_names(list(zip(lat.ravel().tolist(), east.ravel().tolist())), node_path)
    unique, index = np.unique(np.array(names), return_inverse=True)
    zone_of_unique = np.array([-1 if name.startswith('Etc/') else
                               zone_of_offset(standard_offset_hours(name)) for name in unique])
    point_zone = zone_of_unique[index].reshape(lat.shape)
    cell_row = np.clip(((90.0 - lat) * 12).astype(int), 0, land_cells.shape[0] - 1)
    cell_col = np.clip(((east + 180.0) * 12).astype(int), 0, land_cells.shape[1] - 1)
    weight = np.where(land_cells[cell_row, cell_col], LAND_VOTE, 1)
    votes = np.zeros((len(rows), len(cols), 24), dtype=np.int64)
    r_idx, _, c_idx, _ = np.indices(lat.shape)
    has_zone = point_zone >= 0
    np.add.at(votes, (r_idx[has_zone], c_idx[has_zone], point_zone[has_zone]), weight[has_zone])
    centre_lat = gvmap.row_centre_latitude(rows)
    from_land = votes.any(axis=2) & land_near & (centre_lat >= OPEN_SEA_SOUTH_OF)[:, None]
    nominal = np.array([nominal_zone(gvmap.column_centre_east(c)) for c in cols])
    zones = np.where(from_land, np.argmax(votes, axis=2), nominal[None, :]).astype(np.int16)
    distance, (near_i, near_j) = ndimage.distance_transform_edt(~from_land, return_indices=True)
    buffer = ~from_land & (distance <= COAST_BUFFER_PX)
    zones[buffer] = zones[near_i[buffer], near_j[buffer]]
    return zones, from_land
