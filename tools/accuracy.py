#!/usr/bin/python3
"""How far the astronomy engine is from a precise ephemeris.

Runs gv_astro_table (the engine's daily values as CSV, local noon hour of
each day, standard time) for a set of cities over one year and compares
sunrise, sunset, the Sun's declination, the equation of time, the Moon's
illuminated percentage and its age with python3-ephem (Debian). Prints the
median and largest absolute differences per city and over all cities, as a
Markdown table.

Usage: tools/accuracy.py [--table PATH_TO_gv_astro_table] [--year 1990]
Sunrise and sunset from ephem: the Sun's centre 50' below the horizon
(refraction plus semidiameter, no pressure model). Moon age from ephem: days
since the last true new moon (the engine counts from the mean new moon).
"""
import argparse
import csv
import io
import math
import statistics
import subprocess
import sys

import ephem

# name, latitude (north +), longitude (west +), zone (hours west, 0 to under 24)
CITIES = [
    ("Cleveland", 41.50, 81.69, 5),
    ("New York", 40.71, 74.01, 5),
    ("Reykjavik", 64.15, 21.94, 0),
    ("Tromso (polar)", 69.65, -18.96, 23),
    ("Longyearbyen (polar)", 78.22, -15.65, 23),
    ("Rome", 41.90, -12.50, 23),
    ("Mumbai", 19.08, -72.88, 18.5),
    ("Singapore", 1.29, -103.85, 16),
    ("Tokyo", 35.68, -139.69, 15),
    ("Sydney", -33.87, -151.21, 14),
    ("Auckland (west of date line)", -36.85, -174.76, 12),
    ("Apia (east of date line)", -13.83, 171.76, 11),
    ("Honolulu", 21.31, 157.86, 10),
    ("Quito", -0.18, 78.47, 5),
    ("Buenos Aires", -34.60, 58.38, 3),
    ("Cape Town", -33.92, -18.42, 22),
    ("Ushuaia", -54.80, 68.30, 3),
    ("McMurdo (polar)", -77.85, -166.67, 12),
]

DUBLIN_OFFSET = 2415020.0  # ephem dates count days from 1899 December 31.5


def wrap(value, period):
    """value folded into -period/2 .. period/2."""
    return (value + period / 2) % period - period / 2


def engine_rows(table, city):
    _, lat, lon, zone = city
    out = subprocess.run([table, str(lat), str(lon), str(zone), str(ARGS.year)],
                         check=True, capture_output=True, text=True).stdout
    return list(csv.DictReader(io.StringIO(out)))


def event_minutes(observer, sun, local_midnight, offset_hours, rising):
    """Minutes after local midnight of the day's rise or set, or None."""
    observer.date = local_midnight
    try:
        when = observer.next_rising(sun, use_center=True) if rising else observer.next_setting(sun, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    minutes = (when - local_midnight) * 1440
    return minutes if minutes < 1440 else None


def compare_city(table, city):
    name, lat, lon, _ = city
    diffs = {k: [] for k in ("rise", "set", "decl", "eot", "phase", "age")}
    polar_mismatch = 0
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(-lon)
    observer.elevation, observer.pressure, observer.horizon = 0, 0, "-0:50"
    greenwich = ephem.Observer()
    greenwich.lat, greenwich.lon, greenwich.pressure = "0", "0", 0
    sun, moon = ephem.Sun(), ephem.Moon()
    for row in engine_rows(table, city):
        when = ephem.Date(float(row["ephemerisJulianDate"]) - DUBLIN_OFFSET)
        sun.compute(when)
        diffs["decl"].append(float(row["declinationDeg"]) - math.degrees(sun.g_dec))
        greenwich.date = when
        sun.compute(greenwich)
        hour_angle_deg = math.degrees(greenwich.sidereal_time() - sun.g_ra)
        ut_hours = (when % 1) * 24 + 12
        eot_minutes = wrap(hour_angle_deg - (ut_hours - 12) * 15, 360) * 4
        diffs["eot"].append((float(row["equationOfTimeMinutes"]) - eot_minutes) * 60)
        moon.compute(when)
        diffs["phase"].append(float(row["moonPhasePercent"]) - moon.moon_phase * 100)
        age = when - ephem.previous_new_moon(when)
        diffs["age"].append(wrap(float(row["moonAgeDays"]) - age, 29.530589))

        offset = float(row["utcOffsetHours"])
        midnight = ephem.Date(f"{row['year']}/{row['month']}/{row['day']}") + offset / 24
        rise = event_minutes(observer, sun, midnight, offset, True)
        sett = event_minutes(observer, sun, midnight, offset, False)
        ours_none = row["noRiseOrSet"] == "1"
        if ours_none or rise is None or sett is None:
            if ours_none != (rise is None and sett is None):
                polar_mismatch += 1
            continue
        ours_rise = float(row["riseHour"]) * 60 + float(row["riseMinute"])
        ours_set = float(row["setHour"]) * 60 + float(row["setMinute"])
        diffs["rise"].append(wrap(ours_rise - rise, 1440))
        diffs["set"].append(wrap(ours_set - sett, 1440))
    return name, diffs, polar_mismatch


def cell(values, digits):
    if not values:
        return "-"
    absolute = [abs(v) for v in values]
    return f"{statistics.median(absolute):.{digits}f} / {max(absolute):.{digits}f}"


COLUMNS = [("rise", "sunrise (min)", 1), ("set", "sunset (min)", 1), ("decl", "declination (deg)", 3),
           ("eot", "equation of time (s)", 1), ("phase", "Moon phase (%)", 2), ("age", "Moon age (days)", 2)]


def main():
    print(f"Differences from python3-ephem {ephem.__version__}, daily over {ARGS.year}, "
          "median / maximum of the absolute difference:\n")
    print("| city | " + " | ".join(title for _, title, _ in COLUMNS) + " | polar days in disagreement |")
    print("|---" * (len(COLUMNS) + 2) + "|")
    everything = {key: [] for key, _, _ in COLUMNS}
    mismatches = 0
    for city in CITIES:
        name, diffs, polar = compare_city(ARGS.table, city)
        mismatches += polar
        for key in everything:
            everything[key] += diffs[key]
        print(f"| {name} | " + " | ".join(cell(diffs[key], d) for key, _, d in COLUMNS) + f" | {polar} |")
    print("| **all cities** | " + " | ".join(cell(everything[key], d) for key, _, d in COLUMNS) +
          f" | {mismatches} |")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default="build/gv_astro_table")
    parser.add_argument("--year", type=int, default=1990)
    ARGS = parser.parse_args()
    sys.exit(main())
