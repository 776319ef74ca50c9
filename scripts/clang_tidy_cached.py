#!/usr/bin/python3
"""clang-tidy with a cache of clean results, for run-clang-tidy's -clang-tidy-binary.

A file is analysed again only when something that decides its result changed: its preprocessed text
(comments kept, so NOLINT counts; the tree's root replaced, so a clone elsewhere shares the cache),
its compile command, the check configuration or the clang-tidy release. Only runs without a finding
are remembered; a file with findings is analysed every time. ZEV_TIDY_CACHE names the cache folder
(default ~/.cache/zev-tidy); an empty value turns the cache off.

Preprocessing costs most of a cached run, so a clean result also remembers the files the preprocessor read
and their digests, under a key of the command alone. A later run whose files all still match answers from
that list without preprocessing. A new header could change which file an include finds without changing any
file read, so that list is used only when ZEV_TIDY_TREE names the tree's headers as they are now (make tidy
passes a digest of their names); without it every run preprocesses.
"""
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TIDY = os.environ.get("ZEV_CLANG_TIDY", "clang-tidy-22")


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


def preprocess(entry, deps_file=None):
    """The file's preprocessed text with comments, through clang's own driver; None if that fails. With deps_file,
    the files it read are written there as a make rule."""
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
    if deps_file:
        command += ["-MD", "-MF", deps_file]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True)
    return result.stdout if result.returncode == 0 else None


def tidy_version(folder):
    """What clang-tidy says of its release, kept beside the cache for as long as its binary stays the same file."""
    binary = shutil.which(TIDY)
    if not binary:
        return subprocess.run([TIDY, "--version"], capture_output=True).stdout
    binary = os.path.realpath(binary)
    info = os.stat(binary)
    name = hashlib.sha256(f"{binary}\0{info.st_size}\0{info.st_mtime_ns}".encode()).hexdigest()
    kept = os.path.join(folder, "version", name)
    try:
        with open(kept, "rb") as f:
            return f.read()
    except OSError:
        pass
    version = subprocess.run([binary, "--version"], capture_output=True).stdout
    write_whole(kept, version)
    return version


def write_whole(path, data):
    """Written whole, then renamed: a parallel run never reads half a file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, temporary = tempfile.mkstemp(dir=os.path.dirname(path))
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def command_digest(args, source, entry, version, tree=None):
    """Everything but the preprocessed text: the tidy release, the checks, the arguments and the compile command."""
    digest = hashlib.sha256()

    def add(data):
        if isinstance(data, str):
            data = data.encode()
        digest.update(data.replace(ROOT.encode(), b"<root>"))
        digest.update(b"\0")

    add(version)
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        add(f.read())
    add(" ".join(a for a in args if a != source and not a.startswith("-p=")))
    add(source)
    # The compiler's own tuning (--param) decides nothing tidy finds: a change to it keeps the cache.
    add(re.sub(r" --param=\S+", "", entry.get("command") or " ".join(entry["arguments"])))
    if tree is not None:
        add(tree)
    return digest


def key(args, source, entry, version, text):
    digest = command_digest(args, source, entry, version)
    digest.update(text.replace(ROOT.encode(), b"<root>"))
    digest.update(b"\0")
    return digest.hexdigest()


def file_digest(path):
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read().replace(ROOT.encode(), b"<root>")).hexdigest()
    except OSError:
        return None


def read_deps(deps_file, directory):
    """The files of a make rule written by the preprocessor, as absolute paths."""
    try:
        with open(deps_file, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return None
    text = text.replace("\\\n", " ")
    _, _, prerequisites = text.partition(": ")
    paths = []
    for word in re.split(r"(?<!\\) ", prerequisites):
        word = word.strip().replace("\\ ", " ")
        if word:
            paths.append(os.path.normpath(os.path.join(directory, word)))
    return paths


def manifest_holds(manifest):
    """Whether every file the list names still has its digest."""
    try:
        with open(manifest, encoding="utf-8") as f:
            rows = json.load(f)
    except (OSError, ValueError):
        return False
    for path, expected in rows:
        if file_digest(path.replace("<root>", ROOT)) != expected:
            return False
    return bool(rows)


def write_manifest(manifest, paths):
    rows = []
    for path in paths:
        digest = file_digest(path)
        if digest is None:
            return
        rows.append([path.replace(ROOT, "<root>"), digest])
    write_whole(manifest, json.dumps(rows).encode())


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

    version = tidy_version(folder)
    tree = os.environ.get("ZEV_TIDY_TREE", "")
    manifest = None
    if tree:
        manifest = os.path.join(folder, "read", command_digest(args, source, entry, version, tree.encode()).hexdigest())
        if manifest_holds(manifest):
            return 0

    with tempfile.TemporaryDirectory() as scratch:
        deps_file = os.path.join(scratch, "deps.d") if manifest else None
        text = preprocess(entry, deps_file)
        read = read_deps(deps_file, entry["directory"]) if deps_file and text is not None else None
    stamp = None
    if text is not None:
        stamp = os.path.join(folder, key(args, source, entry, version, text))
        if os.path.exists(stamp):
            if read:
                write_manifest(manifest, read)
            return 0
    status = subprocess.run([TIDY] + args).returncode
    if status == 0 and stamp:
        os.makedirs(folder, exist_ok=True)
        open(stamp, "wb").close()
        if read:
            write_manifest(manifest, read)
    return status


if __name__ == "__main__":
    sys.exit(main())
