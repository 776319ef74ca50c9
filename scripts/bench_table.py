#!/usr/bin/env python3
"""Runs the benchmarks with JSON output and writes their table into bench/README.md.

The table sits between the lines "<!-- bench-table:begin -->" and "<!-- bench-table:end -->"; the rest of the
file is left as it is. Each row is one run's median (CPU time), with the goal and its ratio that the
benchmark's reporter wrote beside the figure. Rows of benchmarks not run this time are kept, so that a part of
the table can be measured again on its own:

    python3 scripts/bench_table.py                       # every benchmark of build/release/bench
    python3 scripts/bench_table.py codec_bench main_data_bench --repetitions 5
    python3 scripts/bench_table.py --filter 'ZevDecode' codec_bench
"""

import argparse
import json
import re
import subprocess
import sys
from pathlib import Path

from bench_smoke import binaries_of

BEGIN = "<!-- bench-table:begin -->"
END = "<!-- bench-table:end -->"
HEADER = [
    "| Benchmark | Run | CPU | Goal and ratio | Met | Load |",
    "|---|---|---|---|---|---|",
]
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def figure(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def run_binary(binary, repetitions, bench_filter, timeout):
    cmd = [str(binary), "--benchmark_format=json", f"--benchmark_repetitions={repetitions}"]
    if repetitions > 1:
        cmd.append("--benchmark_report_aggregates_only=true")
    if bench_filter:
        cmd.append(f"--benchmark_filter={bench_filter}")
    try:
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout, check=False)
    except subprocess.TimeoutExpired:
        print(f"{binary.name}: stopped after {timeout} s", file=sys.stderr)
        return None
    # The JSON document is the whole of stdout; a benchmark's own lines, if any, come before it.
    start = done.stdout.find("{")
    if done.returncode != 0 or start < 0:
        print(f"{binary.name}: failed ({done.returncode}): {done.stderr.strip()[-400:]}", file=sys.stderr)
        return None
    return json.loads(done.stdout[start:])


def rows_of(binary_name, report, repetitions):
    load = report.get("context", {}).get("load_avg", [])
    load_text = f"{load[0]:.1f}" if load else ""
    rows = []
    for b in report.get("benchmarks", []):
        if repetitions > 1 and b.get("aggregate_name") != "median":
            continue
        name = b.get("run_name", b["name"])
        if b.get("error_occurred"):
            rows.append((binary_name, name, f"| `{binary_name}` | `{name}` | — | failed: {b.get('error_message', '')} | no | {load_text} |"))
            continue
        seconds = b["cpu_time"] * UNITS[b.get("time_unit", "ns")]
        label = b.get("label", "").replace("|", "/")
        of_goal = b.get("of_goal")
        if not label and of_goal is not None:  # an aggregate may come without its runs' label
            label = f"{of_goal:.3g}x of goal"
        met = "—" if of_goal is None else ("yes" if of_goal <= 1.0 else "no")
        rows.append((binary_name, name, f"| `{binary_name}` | `{name}` | {figure(seconds)} | {label} | {met} | {load_text} |"))
    return rows


def existing_rows(text):
    if BEGIN not in text or END not in text:
        return []
    body = text.split(BEGIN, 1)[1].split(END, 1)[0]
    rows = []
    for line in body.splitlines():
        m = re.match(r"\| `([^`]+)` \| `([^`]+)` \|", line)
        if m:
            rows.append((m.group(1), m.group(2), line))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binaries", nargs="*", help="benchmark binaries by name (default: every *_bench)")
    parser.add_argument("--build", default="build/release", help="the release build folder")
    parser.add_argument("--repetitions", type=int, default=3, help="runs of each benchmark; the median is shown")
    parser.add_argument("--filter", default="", help="--benchmark_filter for every binary run")
    parser.add_argument("--timeout", type=int, default=900, help="seconds a binary may take")
    parser.add_argument("--readme", default="bench/README.md")
    parser.add_argument("--print", action="store_true", help="print the table instead of writing the file")
    args = parser.parse_args()

    binaries = binaries_of(args.build, args.binaries)
    missing = [b for b in binaries if not b.is_file()]
    if missing:
        sys.exit("not built: " + ", ".join(str(b) for b in missing))

    readme = Path(args.readme)
    text = readme.read_text(encoding="utf-8") if readme.exists() else ""
    rows = {(b, n): line for b, n, line in existing_rows(text)}
    failed = False
    for binary in binaries:
        report = run_binary(binary, args.repetitions, args.filter, args.timeout)
        if report is None:
            failed = True
            continue
        measured = rows_of(binary.name, report, args.repetitions)
        if not args.filter:  # a whole binary measured again: its old rows go
            rows = {k: v for k, v in rows.items() if k[0] != binary.name}
        for b, n, line in measured:
            rows[(b, n)] = line
        print(f"{binary.name}: {len(measured)} figures", file=sys.stderr)

    table = "\n".join(HEADER + [rows[k] for k in sorted(rows)])
    if args.print:
        print(table)
    elif BEGIN in text and END in text:
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1]
        readme.write_text(f"{head}{BEGIN}\n{table}\n{END}{tail}", encoding="utf-8")
    else:
        readme.write_text(f"{text.rstrip()}\n\n{BEGIN}\n{table}\n{END}\n", encoding="utf-8")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
