#!/usr/bin/env python3
"""The pinned battles: every shipped level and its recorded inputs played by `zev simulate`, against
res/levels/pinned/battles.json.

    pin_battles.py --zev PATH [--check | --write] [--root DIR] [--jobs N]

--check (the default) plays every battle and fails, naming the level, the inputs and what changed
(old -> new), on any difference from the file, on a shipped level or input file the file does not pin
and on a pinned entry whose level or input file is gone. --write plays them all and rewrites the file.

Each level is played with no inputs and with res/levels/inputs/auto_on.json (automatic release from
the first frame); an input file <level>_<what>.json under res/levels/inputs is played on <level>.

Every run also fails on a warning or error line of its output that the program tests' list
(src/app/fault_lines_testing.h, its entries for SimulateRoad) does not name, as the simulate tests do.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

PINNED = "res/levels/pinned/battles.json"
LEVELS = "res/levels"
INPUTS = "res/levels/inputs"
SHARED_INPUTS = "auto_on.json"  # played on every level
# zev simulate's exit codes that still print the battle's line: it ended, or not within the frame limit.
PLAYED_EXITS = (0, 3)
MAX_CHANGES_SHOWN = 12
FAULT_LIST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src/app/fault_lines_testing.h")
FAULT_STARTS = ("warning:", "error:", "zev: warning:", "zev: error:")


class Failure(Exception):
    pass


def planned_runs(root):
    """(level, inputs) pairs, paths relative to root as zev is given them; inputs None for none."""
    level_dir = os.path.join(root, LEVELS)
    input_dir = os.path.join(root, INPUTS)
    levels = sorted(f for f in os.listdir(level_dir)
                    if f.endswith(".json") and os.path.isfile(os.path.join(level_dir, f)))
    stems = [f[:-len(".json")] for f in levels]
    inputs = sorted(f for f in os.listdir(input_dir) if f.endswith(".json")) if os.path.isdir(input_dir) else []
    if SHARED_INPUTS not in inputs:
        raise Failure(f"{INPUTS}/{SHARED_INPUTS} is missing: every level is pinned with it")
    runs = []
    for level in levels:
        runs.append((f"{LEVELS}/{level}", None))
        runs.append((f"{LEVELS}/{level}", f"{INPUTS}/{SHARED_INPUTS}"))
    unmatched = []
    for name in inputs:
        if name == SHARED_INPUTS:
            continue
        # The longest level name that the file's name starts with, followed by "_" and what the inputs do.
        owners = [s for s in stems if name.startswith(s + "_") and len(name) > len(s) + 1 + len(".json")]
        if not owners:
            unmatched.append(name)
            continue
        owner = max(owners, key=len)
        runs.append((f"{LEVELS}/{owner}.json", f"{INPUTS}/{name}"))
    if unmatched:
        raise Failure("input files that name no shipped level (name them <level>_<what>.json): " +
                      ", ".join(f"{INPUTS}/{n}" for n in unmatched))
    return sorted(runs, key=run_key)


def listed_faults():
    """The fragments the program tests' list names for simulated runs."""
    with open(FAULT_LIST, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("ListedFaults[] = {"):]
    body = body[:body.index("};")]
    return [m.group(1) for m in re.finditer(r'\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*([^,]*),', body)
            if "SimulateRoad" in m.group(2) and m.group(1)]


def unlisted_faults(output, listed):
    """The fault lines of the output that no listed fragment names (the rule of the program tests)."""
    faults = []
    for line in output.splitlines():
        if (line.startswith(FAULT_STARTS) or "empty hook " in line) and not any(f in line for f in listed):
            faults.append(line)
    return faults


def run_key(run):
    level, inputs = run
    return (level, inputs or "")


def describe(run):
    level, inputs = run
    return f"{level} with {inputs}" if inputs else f"{level} with no inputs"


def play(zev, root, run, listed):
    level, inputs = run
    command = [zev, "simulate", level] + (["--inputs", inputs] if inputs else [])
    done = subprocess.run(command, cwd=root, capture_output=True, text=True, check=False)
    if done.returncode not in PLAYED_EXITS:
        raise Failure(f"{describe(run)}: zev simulate exited {done.returncode}:\n{done.stderr.strip()}")
    faults = unlisted_faults(done.stderr + done.stdout, listed)
    if faults:
        raise Failure(f"{describe(run)}: zev simulate printed a fault that src/app/fault_lines_testing.h does not "
                      f"list:\n    " + "\n    ".join(faults))
    try:
        line = json.loads(done.stdout)
    except json.JSONDecodeError as e:
        raise Failure(f"{describe(run)}: zev simulate printed no result line ({e}): {done.stdout[:200]!r}") from e
    if not isinstance(line, dict):
        raise Failure(f"{describe(run)}: zev simulate printed {done.stdout[:200]!r}, not a result")
    return {"level": level, "inputs": inputs, **line}


def play_all(zev, root, runs, jobs):
    listed = listed_faults()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play, zev, root, run, listed) for run in runs]
        entries, failures = [], []
        for future in futures:
            try:
                entries.append(future.result())
            except Failure as e:
                failures.append(str(e))
    if failures:
        raise Failure("\n".join(failures))
    return entries


def dump(entries):
    """One entry a line, in level order: a change shows as the lines of the battles it changed."""
    lines = [json.dumps(e, ensure_ascii=False, separators=(",", ":")) for e in entries]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def changes(old, new, path=""):
    """Paths whose values differ, each 'path: old -> new'."""
    if isinstance(old, dict) and isinstance(new, dict):
        out = []
        for key in list(old) + [k for k in new if k not in old]:
            where = f"{path}.{key}" if path else key
            if key not in new:
                out.append(f"{where}: {json.dumps(old[key])} -> (gone)")
            elif key not in old:
                out.append(f"{where}: (none) -> {json.dumps(new[key])}")
            else:
                out += changes(old[key], new[key], where)
        return out
    if isinstance(old, list) and isinstance(new, list) and len(old) == len(new):
        out = []
        for i, (a, b) in enumerate(zip(old, new)):
            out += changes(a, b, f"{path}[{i}]")
        return out
    if old != new or type(old) is not type(new):
        return [f"{path}: {json.dumps(old)} -> {json.dumps(new)}"]
    return []


def read_pinned(path):
    try:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)
    except FileNotFoundError as e:
        raise Failure(f"{PINNED} is missing: write it with `make pin-battles`") from e
    except json.JSONDecodeError as e:
        raise Failure(f"{PINNED} is not JSON: {e}") from e
    if not isinstance(entries, list) or not all(
            isinstance(e, dict) and isinstance(e.get("level"), str) and
            (e.get("inputs") is None or isinstance(e.get("inputs"), str)) for e in entries):
        raise Failure(f"{PINNED}: not a list of entries with a \"level\" and \"inputs\"")
    pinned = {}
    for e in entries:
        key = (e["level"], e["inputs"])
        if key in pinned:
            raise Failure(f"{PINNED}: {describe(key)} is pinned twice")
        pinned[key] = e
    return pinned


def check(zev, root, jobs):
    pinned = read_pinned(os.path.join(root, PINNED))
    runs = planned_runs(root)
    problems = [f"{describe(key)}: pinned, but it is not a shipped level and inputs pair"
                for key in sorted(set(pinned) - set(runs), key=run_key)]
    played = play_all(zev, root, runs, jobs)
    for entry in played:
        key = (entry["level"], entry["inputs"])
        if key not in pinned:
            problems.append(f"{describe(key)}: not pinned")
            continue
        found = changes(pinned[key], entry)
        if found:
            shown = found[:MAX_CHANGES_SHOWN]
            if len(found) > len(shown):
                shown.append(f"... and {len(found) - len(shown)} more")
            problems.append(f"{describe(key)}: changed\n    " + "\n    ".join(shown))
    if problems:
        raise Failure("\n".join(problems) + f"\nIf the battles are meant to play differently, run `make pin-battles` "
                      f"and commit {PINNED} with the change, saying why.")
    print(f"pin_battles: {len(played)} battles play as {PINNED} pins them")


def write(zev, root, jobs):
    entries = play_all(zev, root, planned_runs(root), jobs)
    path = os.path.join(root, PINNED)
    text = dump(entries)
    old = None
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".tmp", path)
        print(f"pin_battles: wrote {len(entries)} battles to {PINNED}")
    else:
        print(f"pin_battles: {PINNED} already pins these {len(entries)} battles")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zev", required=True, help="the built zev program")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="compare with the file (the default)")
    mode.add_argument("--write", action="store_true", help="rewrite the file")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the repository's root (default: this script's)")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1), help="battles played at once")
    args = parser.parse_args()
    zev = os.path.abspath(args.zev)
    if not os.access(zev, os.X_OK):
        print(f"pin_battles: there is no program \"{args.zev}\": build the zev target first", file=sys.stderr)
        return 1
    try:
        (write if args.write else check)(zev, args.root, max(1, args.jobs))
    except Failure as e:
        print(f"pin_battles: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
