#!/usr/bin/python3
"""Runs clang-tidy over the translation units of a compile database, several at once, and says how far it is.

The tidy preset compiles the files of a library in the batches the build makes, so each header a batch's files
share is analysed once for all of them; a finding in a batched file is reported at that file's own line (the
header filter of .clang-tidy covers the included sources). A unit is analysed when its file lies under one of
the --under folders (relative to the source root). Findings are printed as each unit ends; a line every minute or
so says how many units are done. Exits 1 when a unit has a finding or clang-tidy fails on it.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def units(build, under):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    prefixes = [os.path.join(ROOT, u).rstrip("/") + "/" for u in under]
    chosen = []
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if any(path.startswith(p) for p in prefixes) and path not in chosen:
            chosen.append(path)
    return chosen


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
HEADER_SUFFIXES = (".h", ".hpp", ".inc")


def search_dirs(entry):
    """The folders a quoted #include of the unit is looked up in, in the compiler's order."""
    argv = entry.get("arguments") or shlex.split(entry["command"])
    quote, plain = [], []
    for index, arg in enumerate(argv):
        for flag, into in (("-iquote", quote), ("-I", plain), ("-isystem", plain)):
            if arg == flag and index + 1 < len(argv):
                into.append(argv[index + 1])
            elif arg.startswith(flag) and len(arg) > len(flag):
                into.append(arg[len(flag):])
    return [os.path.normpath(os.path.join(entry["directory"], d)) for d in quote + plain]


def library_of(path, roots):
    """The library folder (a subfolder of one of roots) that path lies in, or None."""
    for root in roots:
        if path.startswith(root + "/"):
            return path[len(root) + 1:].split("/", 1)[0]
    return None


def header_isolation(build, todo, libroot):
    """For each unit, the -extra-args that make the headers of the other libraries under libroot system headers,
    which clang-tidy does not match: each library's own units analyse its headers. A header no unit of its own
    library reads stays analysed wherever it is read (a --no-system-header-prefix of its spelling)."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = {os.path.normpath(os.path.join(e["directory"], e["file"])): e for e in json.load(f)}
    roots = [os.path.join(ROOT, libroot), os.path.join(build, libroot)]
    libraries = sorted(d for d in os.listdir(roots[0]) if os.path.isdir(os.path.join(roots[0], d)))
    texts = {}

    def includes(path):
        if path not in texts:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    texts[path] = INCLUDE.findall(f.read())
            except OSError:
                texts[path] = []
        return texts[path]

    reached = {library: set() for library in libraries}
    spellings = {}
    for unit in todo:
        library = library_of(unit, roots)
        if library not in reached:
            continue
        dirs = search_dirs(entries[unit])
        seen = reached[library]
        stack = [unit]
        while stack:
            path = stack.pop()
            for name in includes(path):
                here = os.path.normpath(os.path.join(os.path.dirname(path), name))
                found = here if os.path.isfile(here) else None
                if found is None:
                    for d in dirs:
                        candidate = os.path.normpath(os.path.join(d, name))
                        if os.path.isfile(candidate):
                            found = candidate
                            spellings.setdefault(found, set()).add(name)
                            break
                if found and found not in seen:
                    seen.add(found)
                    stack.append(found)
    unreached = {}
    for header, names in spellings.items():
        owner = library_of(header, roots)
        if owner in reached and header.endswith(HEADER_SUFFIXES) and header not in reached[owner]:
            unreached.setdefault(owner, set()).update(names)
    result = {}
    for unit in todo:
        library = library_of(unit, roots)
        if library not in reached:
            result[unit] = []
            continue
        others = [lib for lib in libraries if lib != library]
        result[unit] = [f"--system-header-prefix={lib}/" for lib in others] + \
            [f"--no-system-header-prefix={name}" for lib in others for name in sorted(unreached.get(lib, ()))]
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", required=True, help="the folder of compile_commands.json")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--under", action="append", required=True, help="a folder whose units are analysed")
    parser.add_argument("--tidy", default="clang-tidy", help="the clang-tidy binary (or a wrapper of it)")
    parser.add_argument("--extra-arg", action="append", default=[], help="passed on as -extra-arg")
    parser.add_argument("--every", type=float, default=60, help="seconds between progress lines")
    parser.add_argument("--libraries", help="the folder (relative to the source root) whose subfolders are the "
                        "libraries: a unit reads the other libraries' headers as system headers")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    todo = units(build, args.under)
    if not todo:
        print(f"tidy: no translation unit under {', '.join(args.under)} in {build}", file=sys.stderr)
        return 1
    batches = sum(1 for path in todo if "_unity/batch_" in path)
    print(f"tidy: {len(todo)} translation units ({batches} batches of files, {len(todo) - batches} files alone), "
          f"{args.jobs} at once", flush=True)

    isolation = header_isolation(build, todo, args.libraries) if args.libraries else {}
    lock = threading.Lock()
    state = {"done": 0, "failed": []}
    start = time.monotonic()
    stop = threading.Event()

    def report():
        while not stop.wait(args.every):
            with lock:
                done, failed = state["done"], len(state["failed"])
            print(f"tidy: {done} of {len(todo)} done ({failed} with findings), {time.monotonic() - start:.0f} s",
                  flush=True)

    def analyse(path):
        extra = args.extra_arg + isolation.get(path, [])
        command = [args.tidy, "-quiet", f"-p={build}"] + [f"-extra-arg={a}" for a in extra] + [path]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        with lock:
            state["done"] += 1
            if result.returncode != 0:
                state["failed"].append(os.path.relpath(path, ROOT))
                sys.stdout.write(result.stdout.decode(errors="replace"))
                sys.stdout.flush()

    reporter = threading.Thread(target=report, daemon=True)
    reporter.start()
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        list(pool.map(analyse, todo))
    stop.set()

    failed = state["failed"]
    print(f"tidy: {len(todo)} of {len(todo)} done in {time.monotonic() - start:.0f} s, "
          f"{len(failed)} with findings{': ' + ', '.join(failed) if failed else ''}", flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
