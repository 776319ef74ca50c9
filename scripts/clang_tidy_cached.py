#!/usr/bin/env python3
"""clang-tidy with a cache of clean results, for run-clang-tidy's -clang-tidy-binary.

A file is analysed again only when something that decides its result changed: its preprocessed text
(comments kept, so NOLINT counts; the tree's root replaced, so a clone elsewhere shares the cache),
its compile command, the check configuration or the clang-tidy release. Only runs without a finding
are remembered; a file with findings is analysed every time. ZEV_TIDY_CACHE names the cache folder
(default ~/.cache/zev-tidy); an empty value turns the cache off.
"""
import hashlib
import json
import os
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIDY = os.environ.get("ZEV_CLANG_TIDY", "clang-tidy")


def cache_dir():
    value = os.environ.get("ZEV_TIDY_CACHE")
    if value is None:
        value = os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")), "zev-tidy")
    return value


def option_value(args, name):
    for arg in args:
        if arg.startswith(name + "="):
            return arg[len(name) + 1:]
    return None


def compile_entry(build_path, source):
    with open(os.path.join(build_path, "compile_commands.json"), encoding="utf-8") as f:
        for entry in json.load(f):
            path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            if path == source:
                return entry
    return None


def preprocess(entry):
    """The file's preprocessed text with comments, through clang's own driver; None if that fails."""
    argv = entry.get("arguments") or shlex.split(entry["command"])
    command = ["clang++"]
    skip = False
    for arg in argv[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        command.append(arg)
    command += ["-E", "-C", "-w", "-Wno-unknown-warning-option", "-o", "-"]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True)
    return result.stdout if result.returncode == 0 else None


def key(args, source, entry, text):
    digest = hashlib.sha256()

    def add(data):
        if isinstance(data, str):
            data = data.encode()
        digest.update(data.replace(ROOT.encode(), b"<root>"))
        digest.update(b"\0")

    add(subprocess.run([TIDY, "--version"], capture_output=True).stdout)
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        add(f.read())
    add(" ".join(a for a in args if a != source and not a.startswith("-p=")))
    add(source)
    add(entry.get("command") or " ".join(entry["arguments"]))
    add(text)
    return digest.hexdigest()


def main():
    args = sys.argv[1:]
    sources = [a for a in args if not a.startswith("-") and os.path.isfile(a)]
    build_path = option_value(args, "-p")
    folder = cache_dir()
    entry = None
    if folder and build_path and len(sources) == 1:
        source = os.path.normpath(os.path.abspath(sources[0]))
        entry = compile_entry(build_path, source)
    if entry is None:
        return subprocess.run([TIDY] + args).returncode

    text = preprocess(entry)
    stamp = None
    if text is not None:
        stamp = os.path.join(folder, key(args, source, entry, text))
        if os.path.exists(stamp):
            return 0
    status = subprocess.run([TIDY] + args).returncode
    if status == 0 and stamp:
        os.makedirs(folder, exist_ok=True)
        open(stamp, "wb").close()
    return status


if __name__ == "__main__":
    sys.exit(main())
