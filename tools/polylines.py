"""Turning pixel sets into polylines.

exact_polylines: polylines whose drawn pixels are exactly a given pixel set
(the zone outlines the finder fills).  The set is walked in chains of
neighbouring pixels, and each chain is cut into the longest straight
segments whose line pixels are the chain's own; only segments without a
rounding tie are taken, so that any standard line algorithm draws the same
pixels.

crack_polylines: the borders between differently numbered pixels, as paths
along pixel edges from junction to junction, simplified (Douglas-Peucker)
for display.
"""
import numpy as np

_STEPS = [(1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, 1), (-1, -1), (1, -1)]
MAX_SEGMENT = 400


def _chains(pixels):
    """Chains of 8-neighbouring pixels covering the set once."""
    left = set(pixels)

    def degree(p):
        return sum((p[0] + dx, p[1] + dy) in left for dx, dy in _STEPS)

    chains = []
    for start in sorted(pixels, key=lambda p: (p[1], p[0])):
        if start not in left:
            continue
        if degree(start) > 1:   # prefer to start at a chain end
            continue
        chains.append(_walk(start, left))
    while left:
        chains.append(_walk(min(left, key=lambda p: (p[1], p[0])), left))
    return chains


def _walk(start, left):
    chain = [start]
    left.discard(start)
    step = None
    while True:
        x, y = chain[-1]
        order = ([step] if step else []) + _STEPS
        for dx, dy in order:
            nxt = (x + dx, y + dy)
            if nxt in left:
                chain.append(nxt)
                left.discard(nxt)
                step = (dx, dy)
                break
        else:
            return chain


def _segment_matches(chain, i, j):
    """True if the line from chain[i] to chain[j] draws exactly chain[i..j]
    and meets no rounding tie."""
    (x0, y0), (x1, y1) = chain[i], chain[j]
    dx, dy = x1 - x0, y1 - y0
    n = max(abs(dx), abs(dy))
    if n != j - i:
        return False
    major_x = abs(dx) >= abs(dy)
    minor = dy if major_x else dx
    sx = 1 if (dx if major_x else dy) > 0 else -1
    for t in range(n + 1):
        twice = 2 * t * abs(minor)
        if twice % (2 * n) == n:
            return False
        offset = (twice + n) // (2 * n) * (1 if minor >= 0 else -1)
        expected = (x0 + sx * t, y0 + offset) if major_x else (x0 + offset, y0 + sx * t)
        if chain[i + t] != expected:
            return False
    return True


def _vertices(chain):
    if len(chain) == 1:
        return [chain[0], chain[0]]
    vertices = [chain[0]]
    i = 0
    while i < len(chain) - 1:
        j = i + 1
        while j + 1 < len(chain) and j + 1 - i <= MAX_SEGMENT and _segment_matches(chain, i, j + 1):
            j += 1
        vertices.append(chain[j])
        i = j
    return vertices


def exact_polylines(pixels):
    """Polylines (lists of (x, y) pixels) that draw exactly `pixels`."""
    return [_vertices(chain) for chain in _chains(pixels)]


def _simplify(points, tolerance):
    """Douglas-Peucker on a list of (x, y) floats, ends kept."""
    if len(points) < 3:
        return points
    pts = np.asarray(points, dtype=float)
    keep = np.zeros(len(pts), dtype=bool)
    keep[0] = keep[-1] = True
    stack = [(0, len(pts) - 1)]
    while stack:
        a, b = stack.pop()
        if b - a < 2:
            continue
        seg = pts[b] - pts[a]
        rel = pts[a + 1:b] - pts[a]
        length = np.hypot(*seg)
        if length == 0:
            dist = np.hypot(rel[:, 0], rel[:, 1])
        else:
            dist = np.abs(seg[0] * rel[:, 1] - seg[1] * rel[:, 0]) / length
        k = int(np.argmax(dist))
        if dist[k] > tolerance:
            keep[a + 1 + k] = True
            stack += [(a, a + 1 + k), (a + 1 + k, b)]
    return [tuple(p) for p in pts[keep]]


def crack_polylines(labels, tolerance):
    """Borders between different labels of a 2-D array, as simplified
    polylines in pixel-centre coordinates (x right, y down; pixel (r, c) has
    its centre at (c, r))."""
    h, w = labels.shape
    edges = {}

    def add(a, b):
        edges.setdefault(a, []).append(b)
        edges.setdefault(b, []).append(a)

    # Corners on a doubled lattice: corner (2c + 1, 2r + 1) lies right of and
    # below the centre of pixel (r, c).
    rr, cc = np.nonzero(labels[:, 1:] != labels[:, :-1])
    for r, c in zip(rr, cc):
        add((2 * c + 1, 2 * r - 1), (2 * c + 1, 2 * r + 1))
    rr, cc = np.nonzero(labels[1:, :] != labels[:-1, :])
    for r, c in zip(rr, cc):
        add((2 * c - 1, 2 * r + 1), (2 * c + 1, 2 * r + 1))
    used = set()
    paths = []

    def follow(a, b):
        path = [a, b]
        used.add(frozenset((a, b)))
        while len(edges[path[-1]]) == 2:
            cur = path[-1]
            nxt = [n for n in edges[cur] if frozenset((cur, n)) not in used]
            if not nxt:
                break
            used.add(frozenset((cur, nxt[0])))
            path.append(nxt[0])
        return path

    for node in sorted(edges):
        if len(edges[node]) != 2:
            for nb in edges[node]:
                if frozenset((node, nb)) not in used:
                    paths.append(follow(node, nb))
    for node in sorted(edges):   # closed loops without junctions
        for nb in edges[node]:
            if frozenset((node, nb)) not in used:
                paths.append(follow(node, nb))
    result = []
    for path in paths:
        pts = [(x / 2.0, y / 2.0) for x, y in path]
        if pts[0] == pts[-1] and len(pts) > 3:   # a loop: split to keep its shape
            half = len(pts) // 2
            result.append(_simplify(pts[:half + 1], tolerance))
            result.append(_simplify(pts[half:], tolerance))
        else:
            result.append(_simplify(pts, tolerance))
    return result
