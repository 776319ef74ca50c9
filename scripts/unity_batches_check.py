#!/usr/bin/env python3
"""Every batch the build compiles (a source file written into the build tree that includes others) names what
it includes relative to the source root, never by an absolute path: the compiler cache keys a file by its text,
so one absolute path would make a clone at another path compile that batch again.

    unity_batches_check.py BUILD_DIR

Reads BUILD_DIR/compile_commands.json; fails when a batch includes a file by an absolute path, when a name it
includes is not a file under the source root, or when the build compiles no batch at all.
"""

import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def check(build_dir):
    build_dir = os.path.realpath(build_dir)
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    source_root = None
    cache = os.path.join(build_dir, "CMakeCache.txt")
    with open(cache, encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_HOME_DIRECTORY:INTERNAL="):
                source_root = os.path.realpath(line.split("=", 1)[1].strip())
    if source_root is None:
        return ["no source root in " + cache]

    faults = []
    batches = 0
    for entry in commands:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        if not path.startswith(build_dir + os.sep) or not path.endswith((".cpp", ".cxx")):
            continue
        with open(path, encoding="utf-8") as f:
            included = [m.group(1) for m in map(INCLUDE.match, f) if m]
        sources = [name for name in included if name.endswith((".cpp", ".cxx", ".cc"))]
        if not sources:
            continue
        batches += 1
        for name in sources:
            if os.path.isabs(name):
                faults.append(f"{path}: includes {name} by its absolute path")
            elif not os.path.isfile(os.path.join(source_root, name)):
                faults.append(f"{path}: includes {name}, which is not a file under {source_root}")
    if batches == 0:
        faults.append(f"{build_dir} compiles no batch of files")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print("unity batches: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
