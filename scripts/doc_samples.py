#!/usr/bin/env python3
"""Keeps the program's output pasted in the docs true to the program.

A sample is a fenced block right after a marker line naming the command that prints it:

    <!-- sample: zev --help -->
    ```
    usage: zev ...
    ```

The words after "zev" are its arguments; " | first N", " | last N" or " | grep REGEX" after them keep part of the
output (several may follow one another, each after " | "). Each command runs once, from the repository's root, with a data folder of
its own; its standard output is the sample (its error stream too with "sample(both):").

Runs that build on each other are written "zev A ; zev B": they share one data folder and the sample is the last
one's output. "sample(standalone ARGS):" starts `zev_devserver ARGS` (the --devserver program) for them, named
"{server}" in their arguments; "{account}" is the account the first run registered.

--check (the default) compares every marked block with the program's output and fails naming the file, the line
and the first difference; ids, ports, times, paths and frame counts differ from run to run and are compared as
placeholders. --write puts the program's output into the blocks instead.
"""

import argparse
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile

MARKER = re.compile(r"^<!-- sample(\((?P<options>both|standalone[^)]*)\))?: zev(?P<rest>( .*?)?) -->$")

# What differs from run to run, as the placeholder it is compared as.
VARYING = [
    (re.compile(r"127\.0\.0\.1:\d+"), "127.0.0.1:PORT"),
    (re.compile(r"\bplayer-[0-9a-f]{8}\b"), "player-ID"),
    (re.compile(r"\bzev[0-9a-f]{8}\b"), "zevID"),
    (re.compile(r"\b[0-9a-f]{8}\.\.\. \(\d+ characters\)"), "ID... (N characters)"),
    (re.compile(r"registered at \d+"), "registered at TIME"),
    (re.compile(r"(?<![\w.])/(tmp|var|home|root|work)/\S*?(?=[\s\"',;)]|$)"), "PATH"),
    (re.compile(r"\b\d+ frames\b"), "N frames"),
    (re.compile(r"\b\d+(\.\d+)? ?(ms|s) of CPU\b"), "T of CPU"),
]


# The role's name is drawn anew each run: every mention of the name it created, or that the main city's panel shows,
# reads as ROLE.
ROLE_NAMED = [re.compile(r'role "([^"]+)" created'), re.compile(r"main city: panel: Lv\.\d+ (\S+) V\d")]


def normalized(lines):
    role = next((m.group(1) for pattern in ROLE_NAMED for m in map(pattern.search, lines) if m), None)
    out = []
    for line in lines:
        if role:
            line = re.sub(r"(?<!\w)" + re.escape(role) + r"(?!\w)", "ROLE", line)
        for pattern, placeholder in VARYING:
            line = pattern.sub(placeholder, line)
        out.append(line.rstrip())
    return out


def find_samples(path):
    """(marker line index, fence start, fence end, streams, arguments, filters) of each sample in the file."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    samples = []
    i = 0
    while i < len(lines):
        match = MARKER.match(lines[i].strip())
        if not match:
            i += 1
            continue
        if i + 1 >= len(lines) or not lines[i + 1].startswith("```"):
            raise SystemExit(f"{path}:{i + 1}: a sample marker must stand right before its ``` block")
        end = i + 2
        while end < len(lines) and not lines[end].startswith("```"):
            end += 1
        if end == len(lines):
            raise SystemExit(f"{path}:{i + 2}: the sample's block has no closing ```")
        command, *filters = match.group("rest").split(" | ")
        options = match.group("options") or ""
        streams = "both" if options == "both" else "stdout"
        standalone = shlex.split(options[len("standalone"):]) if options.startswith("standalone") else None
        runs = [shlex.split(part) for part in re.split(r" ; zev(?= |$)", command)]
        samples.append((i, i + 1, end, streams, (standalone, runs), [f.strip() for f in filters]))
        i = end + 1
    return lines, samples


def apply_filters(lines, filters, where):
    for f in filters:
        word, _, rest = f.partition(" ")
        if word == "first" and rest.isdigit():
            lines = lines[: int(rest)]
        elif word == "last" and rest.isdigit():
            lines = lines[-int(rest):] if int(rest) else []
        elif word == "grep" and rest:
            lines = [line for line in lines if re.search(rest, line)]
        else:
            raise SystemExit(f"{where}: unknown filter \"{f}\" (it takes \"first N\", \"last N\", \"grep REGEX\")")
    return lines


REGISTERED = re.compile(r"registering (player-[0-9a-f]+)")
LISTENING = re.compile(r"listening on (http://127\.0\.0\.1:\d+/)")


def start_standalone(devserver, arguments, where):
    if not devserver:
        raise SystemExit(f"{where}: a standalone sample needs --devserver")
    server = subprocess.Popen([devserver] + arguments, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    line = server.stdout.readline().decode("utf-8", "replace")
    found = LISTENING.search(line)
    if not found:
        server.kill()
        raise SystemExit(f"{where}: zev_devserver did not say where it listens: {line.strip()}")
    return server, found.group(1)


def run(programs, sample, streams, cache, where):
    standalone, runs = sample
    key = (repr(sample), streams)
    if key in cache:
        return cache[key]
    server = None
    words = {}
    try:
        if standalone is not None:
            server, words["{server}"] = start_standalone(programs["devserver"], standalone, where)
        with tempfile.TemporaryDirectory(prefix="zev-doc-sample-") as data:
            env = dict(os.environ, ZEV_DATA_ROOT=data)
            for arguments in runs:
                arguments = [words.get(word, word) for word in arguments]
                done = subprocess.run([programs["zev"]] + arguments, stdout=subprocess.PIPE,
                                      stderr=subprocess.STDOUT if streams == "both" else subprocess.PIPE, env=env,
                                      timeout=600)
                text = done.stdout.decode("utf-8", "replace")
                if "{account}" not in words and (registered := REGISTERED.search(text)):
                    words["{account}"] = registered.group(1)
    finally:
        if server:
            server.terminate()
            server.wait(timeout=30)
    cache[key] = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    return cache[key]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zev", required=True, help="the zev program to run")
    parser.add_argument("--devserver", help="the zev_devserver program, for the standalone samples")
    parser.add_argument("--write", action="store_true", help="put the program's output into the blocks")
    parser.add_argument("files", nargs="+", help="the Markdown files (README.md, docs/*.md)")
    options = parser.parse_args()
    cache = {}
    failures = 0
    for path in options.files:
        lines, samples = find_samples(path)
        changed = False
        # From the last: writing a block changes the lines after it.
        for marker, start, end, streams, sample, filters in reversed(samples):
            where = f"{path}:{marker + 1}"
            programs = {"zev": options.zev, "devserver": options.devserver}
            got = apply_filters(run(programs, sample, streams, cache, where), filters, where)
            arguments = " ; zev ".join(" ".join(words) for words in sample[1]).split(" ")
            pasted = lines[start + 1:end]
            if options.write:
                # A pasted line that reads as the program's (ports, ids, paths aside) stays as it was written.
                kept = normalized(pasted)
                written = [pasted[kept.index(line)] if line in kept else raw
                           for raw, line in zip(got, normalized(got))]
                if pasted != written:
                    lines[start + 1:end] = written
                    changed = True
                continue
            if normalized(pasted) != normalized(got):
                failures += 1
                diff = difflib.unified_diff(normalized(pasted), normalized(got), "pasted", "zev " + " ".join(arguments),
                                            lineterm="", n=1)
                print(f"{where}: the sample of \"zev {' '.join(arguments)}\" differs from the program's output:",
                      file=sys.stderr)
                for line in list(diff)[:40]:
                    print("  " + line, file=sys.stderr)
        if changed:
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            print(f"doc_samples: wrote the samples of {path}")
    if not options.write and not failures:
        print("doc_samples: every sample matches the program")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
