#!/usr/bin/env python3
"""Writes src/app/zev_start.order: the functions of the optimised zev that its run to the main city
executes, which the release link lays out together so that the run touches few pages of its code.

Runs build/release/src/app/zev (built first: `make run` or `cmake --build --preset release`) under
valgrind's callgrind (`apt-get install valgrind`) with the given arguments, or none (the main job
against the embedded development server), and keeps the functions of the program itself.

    scripts/zev_start_order.py [zev arguments...]
"""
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


def main():
    program = os.path.realpath(PROGRAM)
    if not os.path.exists(program):
        sys.exit(f"{PROGRAM} is not built: build the release preset first")
    with tempfile.TemporaryDirectory() as scratch:
        profile = os.path.join(scratch, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no", "--compress-pos=no",
             f"--callgrind-out-file={profile}", program, *sys.argv[1:]],
            cwd=ROOT, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
        if run.returncode != 0 or not os.path.exists(profile):
            sys.exit(f"zev under callgrind failed ({run.returncode}):\n{run.stderr[-2000:]}")
        names = executed_functions(profile, program)
    if not names:
        sys.exit("the profile names no function of zev")
    # Sorted, so that writing it again after a small change gives a small diff; the order inside the
    # set matters little, that the set lies together is what counts.
    with open(ORDER, "w", encoding="utf-8") as order:
        order.write("".join(name + "\n" for name in sorted(names)))
    print(f"{ORDER}: {len(names)} functions")


if __name__ == "__main__":
    main()
