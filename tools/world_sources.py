"""The public sources of the map pictures, read into one 5-minute grid.

Elevation: ETOPO5 (Debian ferret-datasets).  Land and lakes: the GSHHS
shorelines of Debian python-cartopy-data (crude level 1 land, low-resolution
level 2 lakes).  Land colour: the Natural Earth I raster of the same package.
A cell is land where the shoreline polygons hold land or ETOPO5 lies above
sea level (small islands the crude shorelines leave out), unless a lake
covers it.  Grids are ordered from 180 W eastward and from 90 N southward.
The crude polygon of a small island is a sliver of a few points, but its
record gives the area of the full-resolution island: island_shares() lets
that area count at the pixel of the island's centre.
"""
import numpy as np
import shapefile
from PIL import Image, ImageDraw
from scipy.io import netcdf_file

ETOPO5 = '/usr/share/ferret-vis/data/etopo5.cdf'
GSHHS_LAND = '/usr/share/cartopy/data/shapefiles/gshhs/c/GSHHS_c_L1'
GSHHS_LAKES = '/usr/share/cartopy/data/shapefiles/gshhs/l/GSHHS_l_L2'
NATURAL_EARTH = '/usr/share/cartopy/data/raster/natural_earth/50-natural-earth-1-downsampled.png'

CELLS_PER_DEG = 12
WIDTH, HEIGHT = 360 * CELLS_PER_DEG, 180 * CELLS_PER_DEG
EARTH_RADIUS_KM = 6371.0


def cell_centres():
    """East longitudes and latitudes of the grid's cell centres."""
    east = -180.0 + (np.arange(WIDTH) + 0.5) / CELLS_PER_DEG
    lat = 90.0 - (np.arange(HEIGHT) + 0.5) / CELLS_PER_DEG
    return east, lat


def elevation_m():
    """ETOPO5 elevation in metres on the grid (its 2,161 rows of whole
    multiples of 5' are taken as the cells just south of each)."""
    with netcdf_file(ETOPO5, 'r', mmap=False) as f:
        rose = np.array(f.variables['ROSE'][:], dtype=np.float32)
    rose = rose[::-1][:HEIGHT]                  # north to south, 90 N first
    return np.roll(rose, WIDTH // 2, axis=1)    # 0 E first -> 180 W first


def _rasterize(path, level_ok):
    canvas = Image.new('1', (WIDTH, HEIGHT), 0)
    draw = ImageDraw.Draw(canvas)
    reader = shapefile.Reader(path)
    for shape_record in reader.iterShapeRecords():
        if not level_ok(shape_record.record):
            continue
        shape = shape_record.shape
        bounds = list(shape.parts) + [len(shape.points)]
        for start, end in zip(bounds[:-1], bounds[1:]):
            ring = [((lon + 180.0) * CELLS_PER_DEG - 0.5, (90.0 - lat) * CELLS_PER_DEG - 0.5)
                    for lon, lat in shape.points[start:end]]
            if len(ring) >= 3:
                draw.polygon(ring, fill=1, outline=1)
    reader.close()
    return np.array(canvas, dtype=bool)


def land_and_lakes(elevation):
    """Boolean land and lake grids."""
    shore_land = _rasterize(GSHHS_LAND, lambda rec: True)
    lakes = _rasterize(GSHHS_LAKES, lambda rec: rec['level'] == 2)
    land = (shore_land | (elevation > 0)) & ~lakes
    return land, lakes


def centroid(points):
    """(x, y) of the centre of mass of a polygon's ring (closed or not); the
    mean of its points where it encloses no area."""
    ring = points[:-1] if (points[0] == points[-1]).all() else points
    x, y = ring[:, 0], ring[:, 1]
    x1, y1 = np.roll(x, -1), np.roll(y, -1)
    cross = x * y1 - x1 * y
    if cross.sum() == 0:
        return x.mean(), y.mean()
    return (x + x1) @ cross / (3 * cross.sum()), (y + y1) @ cross / (3 * cross.sum())


def islands():
    """(east longitude, latitude, area in km2) of every GSHHS land polygon:
    its centre of mass, and the area its record gives (the full-resolution
    island's).  Every polygon is a single ring."""
    found = []
    reader = shapefile.Reader(GSHHS_LAND)
    for shape_record in reader.iterShapeRecords():
        east, lat = centroid(np.array(shape_record.shape.points))
        found.append((east, lat, shape_record.record['area']))
    reader.close()
    return found


def island_shares(rows, col_of_east, first_col, last_col):
    """{row: share of each pixel of the row that an island centred in it
    covers} (the island's area over the pixel's, at most 1), over the rows
    (row, lat_top, lat_bottom) and columns of a picture as aggregate() takes
    them, so that an island large enough for a quarter of a pixel shows even
    where the crude shoreline and ETOPO5 give it a few cells spread over
    several pixels."""
    width_rad = np.radians(360.0 / (last_col - first_col))
    shares = {row: np.zeros(last_col - first_col + 1) for row, _, _ in rows}
    for east, lat, area_km2 in islands():
        for row, lat_top, lat_bottom in rows:
            if lat_bottom <= lat < lat_top:
                col = int(col_of_east(np.array([east]))[0])
                col = first_col if col == last_col else col
                pixel_km2 = EARTH_RADIUS_KM ** 2 * width_rad * (np.sin(np.radians(lat_top)) - np.sin(np.radians(lat_bottom)))
                share = max(shares[row][col - first_col], min(area_km2 / pixel_km2, 1.0))
                shares[row][col - first_col] = share
                if col == first_col:   # the last column shows the first one's meridian
                    shares[row][-1] = share
    return shares


def natural_colours():
    """Natural Earth I colours, float RGB 0-255, on its own 0.5-degree grid
    (720 x 360, from 180 W and 90 N)."""
    return np.asarray(Image.open(NATURAL_EARTH).convert('RGB'), dtype=np.float32)


def aggregate(rows, col_of_east, first_col, last_col, values, land, quantile):
    """Per-pixel statistics of the grid cells under each pixel.

    rows: list of (row, lat_top, lat_bottom) of the target picture.
    col_of_east: maps an array of cell east longitudes to picture columns;
    the columns first_col and last_col both show the 180-degree meridian and
    get the union of their cells.
    Returns (land_share, land_quantile): the share of land cells, and the
    given quantile of `values` over the land cells (nan without land)."""
    east, lat = cell_centres()
    cols = col_of_east(east)
    cols = np.where(cols == last_col, first_col, cols)
    n_cols = last_col - first_col
    group_of_cell = cols - first_col
    order = np.argsort(group_of_cell, kind='stable')
    shares = {}
    quants = {}
    for row, lat_top, lat_bottom in rows:
        sel = np.nonzero((lat < lat_top) & (lat >= lat_bottom))[0]
        if len(sel) == 0:  # a row thinner than a cell: take the nearest cell row
            sel = np.array([np.argmin(np.abs(lat - (lat_top + lat_bottom) / 2))])
        block_land = land[sel][:, order]
        block_val = values[sel][:, order]
        groups = np.broadcast_to(group_of_cell[order], block_land.shape).ravel()
        is_land = block_land.ravel()
        val = np.where(is_land, block_val.ravel(), -np.inf)
        counts = np.bincount(groups, minlength=n_cols)
        land_counts = np.bincount(groups, weights=is_land, minlength=n_cols)
        srt = np.lexsort((val, groups))
        sorted_val = val[srt]
        starts = np.concatenate(([0], np.cumsum(counts)[:-1]))
        nl = land_counts.astype(np.int64)
        pick = starts + (counts - nl) + np.floor(quantile * np.maximum(nl - 1, 0)).astype(np.int64)
        q = np.where(nl > 0, sorted_val[np.minimum(pick, len(sorted_val) - 1)], np.nan)
        share = land_counts / np.maximum(counts, 1)
        shares[row] = np.append(share, share[0])   # last column = first column
        quants[row] = np.append(q, q[0])
    return shares, quants
