#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
"""Turns Google Benchmark's JSON into a table and build/bench.json.

Every benchmark NAME is measured next to its floor NAME/floor in the same run; the figure kept for NAME is
time(NAME) / time(NAME/floor), which does not move with the machine the way the raw times do.

    bench-report.py RAW.json OUT.json
"""
import json
import re
import statistics
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
TIMER_SUFFIXES = ("/real_time", "/process_time", "/manual_time")
FLOOR = "/floor"


# What Google Benchmark appends to a name for a fixed iteration count or a minimum time.
RUN_SETTINGS = re.compile(r"(/(iterations|min_time|repeats):[^/]*)+$")


def base_name(entry):
    name = entry.get("run_name", entry["name"])
    for suffix in TIMER_SUFFIXES:
        if name.endswith(suffix):
            name = name[: -len(suffix)]
    return RUN_SETTINGS.sub("", name)


def times_by_name(raw):
    """The median real time in nanoseconds of each benchmark, whether the run kept aggregates or not."""
    medians, samples = {}, {}
    for entry in raw.get("benchmarks", []):
        if entry.get("error_occurred"):
            raise SystemExit(f"benchmark {entry['name']} failed: {entry.get('error_message', '')}")
        nanoseconds = entry["real_time"] * UNIT_NS[entry.get("time_unit", "ns")]
        name = base_name(entry)
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                medians[name] = nanoseconds
        else:
            samples.setdefault(name, []).append(nanoseconds)
    for name, values in samples.items():
        medians.setdefault(name, statistics.median(values))
    return medians


def ratios(times):
    result, missing = {}, []
    for name in sorted(n for n in times if not n.endswith(FLOOR)):
        floor = times.get(name + FLOOR)
        if not floor or floor <= 0:
            missing.append(name)
            continue
        result[name] = (times[name], floor, times[name] / floor)
    if missing:
        raise SystemExit("benchmarks without a floor: " + ", ".join(missing))
    return result


def show(nanoseconds):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= size:
            return f"{nanoseconds / size:.2f} {unit}"
    return f"{nanoseconds:.0f} ns"


def main(raw_path, out_path):
    with open(raw_path, encoding="utf-8") as source:
        table = ratios(times_by_name(json.load(source)))
    if not table:
        raise SystemExit("no benchmarks ran")
    width = max(len("benchmark"), *(len(name) for name in table))
    print(f"{'benchmark':<{width}}  {'time':>10}  {'floor':>10}  {'ratio':>7}")
    for name, (time, floor, ratio) in table.items():
        print(f"{name:<{width}}  {show(time):>10}  {show(floor):>10}  {ratio:>7.2f}")
    with open(out_path, "w", encoding="utf-8") as out:
        json.dump({name: round(ratio, 4) for name, (_, _, ratio) in table.items()}, out, indent=2)
        out.write("\n")
    print(f"wrote {out_path}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
