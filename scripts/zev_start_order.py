#!/usr/bin/env python3
"""Writes src/app/zev_start.order: the functions of the optimised zev that its run to the main city
executes, which the release link lays out together so that the run touches few pages of its code, and after
them those that only `zev simulate` executes (a level of each pinned battle's file, with its inputs), so that a
simulation's pages lie together too and the road's stay as they were.

Runs build/release/src/app/zev (built first: `make run` or `cmake --build --preset release`) under
valgrind's callgrind (`apt-get install valgrind`) with the given arguments, or those runs (the main job
against the embedded development server, then the simulations), and keeps the functions of the program itself.

    scripts/zev_start_order.py [zev arguments...]
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "release", "src", "app", "zev")
ORDER = os.path.join(ROOT, "src", "app", "zev_start.order")


def executed_functions(profile_path, program):
    """Mangled names of the functions of `program` in the profile, in the order the profile first names them."""
    seen = {}
    in_program = False
    with open(profile_path, encoding="utf-8", errors="replace") as profile:
        for line in profile:
            if line.startswith("ob="):
                in_program = os.path.realpath(line[3:].strip()) == program
            elif line.startswith("fn=") and in_program:
                seen.setdefault(line[3:].strip(), None)
    return list(seen)


def profiled_functions(program, arguments, scratch):
    """The functions of `program` that one run of it with those arguments executes, under callgrind."""
    profile = os.path.join(scratch, "callgrind.out")
    run = subprocess.run(
        ["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no", "--compress-pos=no",
         f"--callgrind-out-file={profile}", program, *arguments],
        cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    if run.returncode != 0 or not os.path.exists(profile):
        sys.exit(f"zev {' '.join(arguments)} under callgrind failed ({run.returncode}):\n{run.stderr[-2000:]}")
    names = executed_functions(profile, program)
    os.remove(profile)
    return names


def simulations(scratch):
    """One simulation of each level file the pinned battles play, with the first inputs of a battle pinned for it
    that ends (one that does not exits with its own status)."""
    with open(os.path.join(ROOT, "res", "levels", "pinned", "battles.json"), encoding="utf-8") as pinned:
        battles = json.load(pinned)
    inputs = {}
    for battle in battles:
        if battle["finished"] and not inputs.get(battle["level"]):
            inputs[battle["level"]] = battle["inputs"]
    data = os.path.join(scratch, "data")
    return [["simulate", level, "--data", data] + (["--inputs", given] if given else [])
            for level, given in inputs.items()]


def main():
    program = os.path.realpath(PROGRAM)
    if not os.path.exists(program):
        sys.exit(f"{PROGRAM} is not built: build the release preset first")
    with tempfile.TemporaryDirectory() as scratch:
        groups = [profiled_functions(program, sys.argv[1:], scratch)]
        if len(sys.argv) == 1:
            simulated = {}
            for arguments in simulations(scratch):
                for name in profiled_functions(program, arguments, scratch):
                    simulated.setdefault(name, None)
            groups.append(list(simulated))
    if not groups[0]:
        sys.exit("the profile names no function of zev")
    # Each group sorted, so that writing it again after a small change gives a small diff; the order inside a
    # group matters little, that the group lies together is what counts. A name of an earlier group stays there.
    written = set()
    lines = []
    for group in groups:
        fresh = sorted(set(group) - written)
        written.update(fresh)
        lines += fresh
    with open(ORDER, "w", encoding="utf-8") as order:
        order.write("".join(name + "\n" for name in lines))
    print(f"{ORDER}: {' + '.join(str(len(set(g))) for g in groups)} functions ({len(lines)} in all)")


if __name__ == "__main__":
    main()
