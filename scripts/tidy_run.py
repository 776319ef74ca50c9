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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", required=True, help="the folder of compile_commands.json")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--under", action="append", required=True, help="a folder whose units are analysed")
    parser.add_argument("--tidy", default="clang-tidy", help="the clang-tidy binary (or a wrapper of it)")
    parser.add_argument("--extra-arg", action="append", default=[], help="passed on as -extra-arg")
    parser.add_argument("--every", type=float, default=60, help="seconds between progress lines")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    todo = units(build, args.under)
    if not todo:
        print(f"tidy: no translation unit under {', '.join(args.under)} in {build}", file=sys.stderr)
        return 1
    batches = sum(1 for path in todo if "_unity/batch_" in path)
    print(f"tidy: {len(todo)} translation units ({batches} batches of files, {len(todo) - batches} files alone), "
          f"{args.jobs} at once", flush=True)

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
        command = [args.tidy, "-quiet", f"-p={build}"] + [f"-extra-arg={a}" for a in args.extra_arg] + [path]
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
