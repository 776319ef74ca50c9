#!/usr/bin/env python3
"""What the tests may not touch: the places under the user's own home where zev keeps its state.

    real_home_check.py record SNAPSHOT
    real_home_check.py compare SNAPSHOT

CTest runs `record` before every test and `compare` after the last (the "real_home" fixture); each test runs in a
home of its own (scripts/in_test_home.sh). `compare` fails, naming each path, when a file or folder in those places
appeared, went or changed (size or modification time) during the run. Only names, sizes and times are read.

The places: zev's folder in each XDG base folder ($XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_CACHE_HOME, $XDG_STATE_HOME
or their defaults under $HOME) and every entry of $HOME itself whose name holds "zev".
"""

import json
import os
import sys

XDG = (("XDG_DATA_HOME", ".local/share"), ("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
       ("XDG_STATE_HOME", ".local/state"))


def places(home):
    found = set()
    for variable, default in XDG:
        base = os.environ.get(variable) or os.path.join(home, default)
        found.add(os.path.join(base, "zev"))
        found.add(os.path.join(os.path.join(home, default), "zev"))
    try:
        found.update(os.path.join(home, name) for name in os.listdir(home) if "zev" in name.lower())
    except OSError:
        pass
    return sorted(found)


def stat_of(path):
    s = os.lstat(path)
    kind = "dir" if os.path.isdir(path) and not os.path.islink(path) else "file"
    return [kind, s.st_size if kind == "file" else 0, s.st_mtime_ns]


def scan(home):
    entries = {}
    for place in places(home):
        if not os.path.lexists(place):
            continue
        entries[place] = stat_of(place)
        if os.path.isdir(place) and not os.path.islink(place):
            for folder, dirs, files in os.walk(place):
                for name in dirs + files:
                    path = os.path.join(folder, name)
                    entries[path] = stat_of(path)
    return entries


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("record", "compare"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    snapshot = sys.argv[2]
    home = os.environ.get("HOME", "")
    if not home:
        print("real_home_check: HOME is not set", file=sys.stderr)
        return 2
    now = scan(home)
    if sys.argv[1] == "record":
        os.makedirs(os.path.dirname(os.path.abspath(snapshot)), exist_ok=True)
        with open(snapshot, "w", encoding="utf-8") as f:
            json.dump({"home": home, "entries": now}, f)
        print(f"real_home_check: {len(now)} entries of zev's places under {home} recorded")
        return 0
    try:
        with open(snapshot, encoding="utf-8") as f:
            before = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        print(f"real_home_check: no record of the home before the run ({e})", file=sys.stderr)
        return 1
    if before.get("home") != home:
        print(f"real_home_check: recorded {before.get('home')}, now HOME is {home}", file=sys.stderr)
        return 1
    old = before.get("entries", {})
    problems = [f"appeared: {p}" for p in sorted(set(now) - set(old))]
    problems += [f"went: {p}" for p in sorted(set(old) - set(now))]
    problems += [f"changed: {p}" for p in sorted(set(now) & set(old)) if now[p] != old[p]]
    if problems:
        print("real_home_check: a test wrote into the user's home:\n  " + "\n  ".join(problems), file=sys.stderr)
        return 1
    print(f"real_home_check: zev's places under {home} are as they were ({len(now)} entries)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
