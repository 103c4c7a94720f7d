#!/usr/bin/python3
"""How far the astronomy engine is from a precise ephemeris.

Runs gv_astro_table (the engine's daily values as CSV, local noon hour of
each day, standard time) for a set of cities, every fifth day from 1800 to
2200, and compares sunrise, sunset, the Sun's declination, the equation of
time, the Moon's illuminated percentage and its age with python3-ephem
(Debian). Prints the median and largest absolute differences per city and
over all cities, and the city and date of each column's largest, as a
Markdown table. The cities are compared in parallel, --jobs at a time.

Usage: tools/accuracy.py [--table PATH_TO_gv_astro_table] [--first-year 1800]
                         [--last-year 2200] [--step 5] [--jobs 6]
Sunrise and sunset from ephem: the Sun's centre 50' below the horizon
(refraction plus semidiameter, no pressure model), the crossings found by
sampling every ten minutes, so a dip below the horizon shorter than that
goes unseen. Moon age from ephem: days since the last true new moon (the
engine counts from the mean new moon).
"""
import argparse
import csv
import io
import math
import multiprocessing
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
HORIZON = math.radians(-50 / 60)  # the Sun's centre at rise and set, no refraction model
SAMPLE_MINUTES = 10


def wrap(value, period):
    """value folded into -period/2 .. period/2."""
    return (value + period / 2) % period - period / 2


def engine_rows(city):
    _, lat, lon, zone = city
    out = subprocess.run([ARGS.table, str(lat), str(lon), str(zone), str(ARGS.first_year),
                          str(ARGS.last_year), str(ARGS.step)],
                         check=True, capture_output=True, text=True).stdout
    return list(csv.DictReader(io.StringIO(out)))


def day_events(observer, sun, local_midnight):
    """Minutes after local midnight of the day's first rise and first set,
    each None where the day has none: the Sun's altitude is sampled every
    SAMPLE_MINUTES and each crossing of the horizon halved to under a second.
    (ephem's own next_rising loops for ever on some days when the Sun grazes
    the horizon, McMurdo on 1850-08-19 for one.)"""
    def above(minutes):
        observer.date = local_midnight + minutes / 1440
        sun.compute(observer)
        return sun.alt > HORIZON

    def crossing(before, after):
        start = above(before)
        while after - before > 1 / 60:
            middle = (before + after) / 2
            if above(middle) == start:
                before = middle
            else:
                after = middle
        return (before + after) / 2

    rise = sett = None
    previous = above(0)
    for step in range(1, 1440 // SAMPLE_MINUTES + 1):
        now = above(step * SAMPLE_MINUTES)
        if now != previous:
            when = crossing((step - 1) * SAMPLE_MINUTES, step * SAMPLE_MINUTES)
            if now and rise is None:
                rise = when
            elif not now and sett is None:
                sett = when
        previous = now
    return rise, sett


def compare_city(city):
    """(name, {column: [(difference, date)]}, days of polar disagreement)."""
    name, lat, lon, _ = city
    diffs = {k: [] for k in ("rise", "set", "decl", "eot", "phase", "age")}
    polar_mismatch = 0
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(-lon)
    observer.elevation, observer.pressure = 0, 0
    greenwich = ephem.Observer()
    greenwich.lat, greenwich.lon, greenwich.pressure = "0", "0", 0
    sun, moon = ephem.Sun(), ephem.Moon()
    for row in engine_rows(city):
        date = "%s-%02d-%02d" % (row["year"], int(row["month"]), int(row["day"]))
        when = ephem.Date(float(row["ephemerisJulianDate"]) - DUBLIN_OFFSET)
        sun.compute(when)
        diffs["decl"].append((float(row["declinationDeg"]) - math.degrees(sun.g_dec), date))
        greenwich.date = when
        sun.compute(greenwich)
        hour_angle_deg = math.degrees(greenwich.sidereal_time() - sun.g_ra)
        ut_hours = (when % 1) * 24 + 12
        eot_minutes = wrap(hour_angle_deg - (ut_hours - 12) * 15, 360) * 4
        diffs["eot"].append(((float(row["equationOfTimeMinutes"]) - eot_minutes) * 60, date))
        moon.compute(when)
        diffs["phase"].append((float(row["moonPhasePercent"]) - moon.moon_phase * 100, date))
        age = when - ephem.previous_new_moon(when)
        diffs["age"].append((wrap(float(row["moonAgeDays"]) - age, 29.530589), date))

        offset = float(row["utcOffsetHours"])
        midnight = ephem.Date(f"{row['year']}/{row['month']}/{row['day']}") + offset / 24
        rise, sett = day_events(observer, sun, midnight)
        ours_none = row["noRiseOrSet"] == "1"
        if ours_none or rise is None or sett is None:
            if ours_none != (rise is None and sett is None):
                polar_mismatch += 1
            continue
        ours_rise = float(row["riseHour"]) * 60 + float(row["riseMinute"])
        ours_set = float(row["setHour"]) * 60 + float(row["setMinute"])
        diffs["rise"].append((wrap(ours_rise - rise, 1440), date))
        diffs["set"].append((wrap(ours_set - sett, 1440), date))
    return name, diffs, polar_mismatch


def cell(values, digits):
    if not values:
        return "-"
    absolute = [abs(v) for v, _ in values]
    return f"{statistics.median(absolute):.{digits}f} / {max(absolute):.{digits}f}"


def worst(values, digits):
    value, date, name = max(values, key=lambda v: abs(v[0]))
    return f"{abs(value):.{digits}f}: {name.split(' (')[0]}, {date}"


COLUMNS = [("rise", "sunrise (min)", 1), ("set", "sunset (min)", 1), ("decl", "declination (deg)", 3),
           ("eot", "equation of time (s)", 1), ("phase", "Moon phase (%)", 2), ("age", "Moon age (days)", 2)]


def main():
    every = "every day" if ARGS.step == 1 else f"every {ARGS.step}th day"
    print(f"Differences from python3-ephem {ephem.__version__}, {every} from "
          f"{ARGS.first_year} to {ARGS.last_year}, median / maximum of the absolute difference:\n")
    print("| city | " + " | ".join(title for _, title, _ in COLUMNS) + " | polar days in disagreement |")
    print("|---" * (len(COLUMNS) + 2) + "|")
    everything = {key: [] for key, _, _ in COLUMNS}
    mismatches = 0
    with multiprocessing.Pool(ARGS.jobs) as pool:
        for name, diffs, polar in pool.imap(compare_city, CITIES):
            mismatches += polar
            for key in everything:
                everything[key] += [(v, date, name) for v, date in diffs[key]]
            print(f"| {name} | " + " | ".join(cell(diffs[key], d) for key, _, d in COLUMNS) + f" | {polar} |",
                  flush=True)
    print("| **all cities** | " + " | ".join(cell([(v, d) for v, d, _ in everything[key]], digits)
                                            for key, _, digits in COLUMNS) + f" | {mismatches} |")
    print("| **largest at** | " + " | ".join(worst(everything[key], d) for key, _, d in COLUMNS) + " | |")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--table", default="build/gv_astro_table")
    parser.add_argument("--first-year", type=int, default=1800)
    parser.add_argument("--last-year", type=int, default=2200)
    parser.add_argument("--step", type=int, default=5, help="days between compared days")
    parser.add_argument("--jobs", type=int, default=6, help="cities compared at a time")
    ARGS = parser.parse_args()
    sys.exit(main())
