#!/usr/bin/env python3
"""Runs every benchmark binary once, each benchmark at its smallest size, so that one that cannot set up its case
fails CI (bench_main.cpp makes such a binary exit non-zero) and one that prints no goal is named.

    python3 scripts/bench_smoke.py                 # every *_bench of build/release/bench
    python3 scripts/bench_smoke.py boot_bench       # some of them

A benchmark's smallest size is its instance with the smallest arguments (the first by number, then the next);
each runs for the least time the library allows. Every row must say its goal and its ratio, or that it is only
reported or a reference.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from pathlib import Path

# Parts of a run's name that are options of the run, not arguments of the case.
OPTIONS = ("iterations:", "repeats:", "min_time:", "min_warmup_time:", "threads:")
TIME_TYPES = ("real_time", "manual_time", "process_time")


def arguments(name):
    """The numeric arguments of a run's name ("BM_X/60/3/real_time" -> (60, 3)), named ones ("n:4") included."""
    values = []
    for part in name.split("/")[1:]:
        if part in TIME_TYPES or part.startswith(OPTIONS):
            continue
        value = part.rsplit(":", 1)[-1]
        if re.fullmatch(r"-?\d+", value):
            values.append(int(value))
    return tuple(values)


def smallest(names):
    """Per benchmark family, the instance with the smallest arguments, in the order the binary lists them."""
    chosen = {}
    for name in names:
        family = name.split("/", 1)[0]
        if family not in chosen or arguments(name) < arguments(chosen[family]):
            chosen[family] = name
    return [n for n in names if n in chosen.values()]


def filter_of(names):
    return "^(" + "|".join(re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", n) for n in names) + ")$"


def unlabelled(report):
    """The rows that say no goal: neither a ratio to one, nor "reported", nor "reference"."""
    missing = []
    for row in report.get("benchmarks", []):
        label = row.get("label", "")
        if row.get("error_occurred"):
            continue
        if "of goal" in label or "no goal, reported" in label or "reference" in label:
            continue
        missing.append(row.get("name", "?"))
    return missing


def run(binary, timeout):
    listed = subprocess.run([str(binary), "--benchmark_list_tests=true"], capture_output=True, text=True,
                            timeout=timeout, check=False)
    if listed.returncode != 0:
        return f"cannot list its benchmarks ({listed.returncode}): {listed.stderr.strip()[-400:]}"
    names = smallest([line.strip() for line in listed.stdout.splitlines() if line.strip()])
    if not names:
        return "lists no benchmark"
    cmd = [str(binary), f"--benchmark_filter={filter_of(names)}", "--benchmark_min_time=0.001",
           "--benchmark_format=json"]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, check=False)
    except subprocess.TimeoutExpired:
        return f"stopped after {timeout} s"
    start = done.stdout.find("{")
    if done.returncode != 0 or start < 0:
        return f"failed ({done.returncode}): {done.stderr.strip()[-600:]}"
    report = json.loads(done.stdout[start:])
    ran = len(report.get("benchmarks", []))
    if ran != len(names):
        return f"ran {ran} of its {len(names)} smallest cases"
    missing = unlabelled(report)
    if missing:
        return "prints no goal for " + ", ".join(missing) + " (declare one in its bench::Goals)"
    return None


def binaries_of(build, names):
    """The benchmark binaries of a build's bench folder: those named, or every built *_bench."""
    bench_dir = Path(build) / "bench"
    if names:
        return [bench_dir / name for name in names]
    return sorted(p for p in bench_dir.glob("*_bench") if p.is_file() and os.access(p, os.X_OK))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="*", help="benchmark binaries by name (default: every *_bench)")
    parser.add_argument("--build", default="build/release", help="the release build folder")
    parser.add_argument("--timeout", type=int, default=120, help="seconds a binary may take")
    args = parser.parse_args()

    bench_dir = Path(args.build) / "bench"
    binaries = binaries_of(args.build, args.binaries)
    if not binaries:
        sys.exit(f"no benchmark is built in {bench_dir}")
    failures = 0
    for binary in binaries:
        if not binary.is_file():
            print(f"bench: {binary.name}: not built", file=sys.stderr)
            failures += 1
            continue
        problem = run(binary, args.timeout)
        if problem:
            print(f"bench: {binary.name}: {problem}", file=sys.stderr)
            failures += 1
        else:
            print(f"bench: {binary.name}: set up and ran")
    if failures:
        print(f"bench: {failures} of {len(binaries)} benchmark binaries failed", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
