#!/usr/bin/env python3
"""Holds window code to one spelling for each everyday call.

The feature libraries (the city and everything above it, up to the guide) reach the facade, the toast, the
localized texts and a refusal's status key through the window kit (`src/city/kit/window_kit.h`) only. This check
fails, naming file and line, on the spellings the kit replaced: the facade's singleton called directly, the city's
old toast and text helpers, a file's own `Loc`/`LocFormat`/`Toast`, a "<Name>Status_<n>" key built by hand, and a
request sent by its descriptor (a sender of the window's own, `mode_request::` or the facade's generic request):
every request a window sends is a named operation of the facade under `src/api/<domain>/`; and the facade's state
or zone fields read as members rather than through its readers.
A callback that may outlive its window is guarded by `WhileAlive(*this, ...)` (`WhileAliveOr` where it must still
answer or finish once the window is gone), never by a handle of the window written by hand; the files that still
hold one are named in PENDING_LIST until they are rewritten, and a file on the list that no longer holds one fails
so that the list only shrinks.
The windows below the city (the battle's screens under `battle/view`, the start windows under `boot/start`, any
other class of `src/boot` or `src/battle` that derives from `UIManager`, and any class of theirs that the scene makes
from a template by its type name, in a file that calls `FromFirst(`, as it makes the battle's loading screen) may not
include the kit, so they take the facade by the same `kit::Facade()` from `api/facade.h`, and are held to it, to the
facade's readers, to its named operations and to the guards of `engine/base/weak.h` (no handle of the window written
by hand, and no pending list: none is left); the toast and the texts of the kit are not theirs to reach, so those
rules stay with the libraries above. Code that is no window keeps the singleton: the program (`app/`), the facade
itself (`api/`), the Lua bridge (`scripting/`), and the boot chain and the SDK bridge of `boot/`.
Tests are not window code and may reach the singleton to set a case up; their fixtures (`*_testing.h`) read the
facade's fields through its readers too.
The facade's and the transport's own fields are private; the doors to them are kept to their own folders, in every
library and every test: `FacadeState`, `FacadeSession`, `FacadeFieldsAccess`, `FacadeFields` and the header
`api/facade_fields.h` to `src/api`, `TransportSessionAccess` to `src/protocol`, and the script bridge's stores and
cache updates (`StoreMirroredValue`, `UpdateCaches`) to `src/api` and `src/scripting`. A header of `src/api` that
includes `api/facade_fields.h` is the facade's own too: outside `src/api` only tests and their fixtures include one,
and only the seam `api/state_testing.h`, which, like `protocol/transport/transport_testing.h`, names what a
server's reply would do. Other trees (tests, benchmarks) are
checked by `--also DIR`, their files named "<folder name>/<path>".

Usage: window_spelling_check.py SRC_DIR [PENDING_LIST] [--also DIR ...]
"""

import os
import re
import sys

WINDOW_LIBRARIES = ["city", "generals", "modes", "legion", "nationwar", "chat", "social", "shop", "events", "guide"]
KIT_FOLDER = os.path.join("city", "kit")
# Window code below the city: whole folders, and the window classes of these libraries found by their base.
LOWER_WINDOW_FOLDERS = [os.path.join("battle", "view"), os.path.join("boot", "start")]
LOWER_LIBRARIES = ["battle", "boot"]
WINDOW_BASE = re.compile(r"\bclass\s+\w+\s+(final\s+)?:\s*public\s+UIManager\b")
# The scene's standing screens are made from their templates by type name.
SCREEN_MAKER = re.compile(r"\bFromFirst\(")
# A template's name and the type made from it: `FromFirst("Loading", "ZevLoading")` or a row `{"Loading", "ZevLoading"}`.
TEMPLATE_AND_TYPE = re.compile(r'"\w+"\s*,\s*"(\w+)"\s*[)}]')

FACADE_RULE = (re.compile(r"\bZevHttpWrapper::instance\(\)"), "the facade is kit::Facade()")
SEND_RULE = (re.compile(r"\bRequestDescriptor\s*<|\bmode_request::|\bPassThrough\s*\(|\bZevHttpRequest\b"),
             "a window sends through the facade's named operation (src/api/<domain>/), never a descriptor of its own")
RULES = [
    FACADE_RULE,
    (re.compile(r"(?<![\w:])CityToast\("), "a toast is kit::Toast(key) or kit::ToastText(text)"),
    (re.compile(r"(?<![\w:])CityLoc(Format)?\("), "a localized text is kit::Loc(key) or kit::LocFormat(key, ...)"),
    (re.compile(r"^\s*(\[\[nodiscard\]\]\s*)?(static\s+)?(Text|std::string|void)\s+(Loc|LocFormat|Toast)\("),
     "a window file defines no Loc, LocFormat or Toast of its own: use the kit's"),
    (re.compile(r"Status_\"\s*\+\s*std::to_string\(|\"_\"\s*\+\s*std::to_string\([\w>.-]*[sS]tatus\)"),
     "a status key is kit::StatusKey(name, status)"),
    SEND_RULE,
]
# Test fixtures (`*_testing.h`) set a case up in the facade's fields; window code reads them through the readers.
FIELD_RULE = (re.compile(r"\b(facade|wrapper|Facade\(\)|instance\(\))(->|\.)(state\.|Zevserver(Db)?Name\b)"),
              "a window reads the facade's fields through its readers (State(), ZevPlayerInfo(), ZevServerName(), ...)")

FIELDS_REACH = re.compile(r'#\s*include\s+"api/facade_fields\.h"|\bFacadeFields\(')
# A write into a reply that the per-player fields hold, through the reader.
FIELDS_WRITE = re.compile(r"\bPlayerFields\(\)\.\w+->[\w.>\[\]-]*?(\s*[-+*/]?=(?!=)|\.(Add|Clear|push_back)\()")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FIELDS_HEADER = "api/facade_fields.h"
# The seam that tests change the facade's state through; it opens the fields itself.
STATE_SEAMS = ("api/state_testing.h",)
# (a door to private fields, the folders it is kept to)
REACH_RULES = [
    (re.compile(r"\b(FacadeState|FacadeSession)\((?!\))|\bFacadeFieldsAccess\b|\bscript_fields::"), ("api",),
     "the facade's state is changed through its named operations or, in a test, api/state_testing.h"),
    (re.compile(r"\b(StoreMirroredValue|UpdateCaches)\("), ("api", "scripting"),
     "only the script bridge stores a mirrored value or updates a cache on a script's behalf"),
    (re.compile(r"\bTransportSessionAccess\b"), ("protocol",),
     "the transport's session is changed through its named operations or, in a test, transport_testing.h"),
]

GUARD_RULE = (re.compile(r"\bHandle<[\w:]+>\s+\w+\s*[({]\s*\*this\s*[)}]"),
              "a callback is guarded by WhileAlive(*this, ...) or WhileAliveOr(*this, ...), not a handle written by hand")


def read_pending(path):
    if not path:
        return set()
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def window_files(src):
    for lib in WINDOW_LIBRARIES:
        for dirpath, dirnames, files in os.walk(os.path.join(src, lib)):
            dirnames.sort()
            if os.path.relpath(dirpath, src).startswith(KIT_FOLDER):
                continue
            for name in sorted(files):
                if name.endswith((".cpp", ".h")) and not name.endswith("_test.cpp"):
                    yield os.path.join(dirpath, name)


def screen_types(src):
    """The type names the scene makes its standing screens by."""
    names = set()
    for path, _ in source_files(src):
        if path.endswith("_test.cpp"):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if SCREEN_MAKER.search(text):
            names.update(TEMPLATE_AND_TYPE.findall(text))
    return names


def lower_window_files(src):
    """The window files of the libraries below the city: their folders of windows, and each pair whose header
    declares a class on the window base or one the scene makes from a template."""
    screens = screen_types(src)
    declares_screen = None
    if screens:
        declares_screen = re.compile(r"\bclass\s+(" + "|".join(sorted(screens)) + r")\s+(final\s+)?:")
    for lib in LOWER_LIBRARIES:
        for dirpath, dirnames, files in os.walk(os.path.join(src, lib)):
            dirnames.sort()
            rel_dir = os.path.relpath(dirpath, src)
            in_folder = any(rel_dir == f or rel_dir.startswith(f + os.sep) for f in LOWER_WINDOW_FOLDERS)
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")) or name.endswith("_test.cpp"):
                    continue
                header = os.path.join(dirpath, os.path.splitext(name)[0] + ".h")
                declared = open(header, encoding="utf-8").read() if os.path.exists(header) else ""
                if in_folder or WINDOW_BASE.search(declared) or (declares_screen and declares_screen.search(declared)):
                    yield os.path.join(dirpath, name)


def check_lower(src):
    faults = []
    for path in lower_window_files(src):
        rel = os.path.relpath(path, src)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.lstrip().startswith("//"):
                    continue
                for pattern, why in (FACADE_RULE, SEND_RULE, FIELD_RULE, GUARD_RULE):
                    if pattern.search(line):
                        faults.append(f"{rel}:{number}: {why}: {line.strip()}")
    return faults


def check(src, pending=frozenset()):
    faults = check_lower(src)
    guarded = set()
    for path in window_files(src):
        rel = os.path.relpath(path, src)
        rules = RULES + [FIELD_RULE]
        if rel in pending:
            guarded.add(rel)
        else:
            rules = rules + [GUARD_RULE]
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if line.lstrip().startswith("//"):
                    continue
                for pattern, why in rules:
                    if pattern.search(line):
                        faults.append(f"{rel}:{number}: {why}: {line.strip()}")
    for rel in sorted(pending):
        path = os.path.join(src, rel)
        text = open(path, encoding="utf-8").read() if rel in guarded else ""
        if not GUARD_RULE[0].search(text):
            faults.append(f"{rel}:1: holds no hand-written guard now: take it off the pending list")
    return faults


def source_files(top, name_prefix=""):
    for dirpath, dirnames, files in os.walk(top):
        dirnames.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(dirpath, name)
                yield path, name_prefix + os.path.relpath(path, top)


def facade_own_headers(src):
    """The headers of src/api that include the facade's fields, directly or through one another."""
    includes = {}
    api = os.path.join(src, "api")
    for path, rel in source_files(api, "api" + os.sep):
        if rel.endswith(".h"):
            with open(path, encoding="utf-8") as f:
                includes[rel.replace(os.sep, "/")] = {m.group(1) for m in map(INCLUDE.match, f) if m}
    own = {FIELDS_HEADER}
    grew = True
    while grew:
        grew = False
        for header, names in includes.items():
            if header not in own and names & own:
                own.add(header)
                grew = True
    return own


def is_test_file(rel, is_src):
    return not is_src or rel.endswith(("_test.cpp", "_testing.h"))


def check_reach(src, others=()):
    faults = []
    trees = [(src, "", True)] + [(other, os.path.basename(os.path.normpath(other)) + "/", False) for other in others]
    own = facade_own_headers(src)
    for top, prefix, is_src in trees:
        for path, rel in source_files(top, prefix):
            folder = rel.split(os.sep, 1)[0] if is_src else None
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    if line.lstrip().startswith("//"):
                        continue
                    for pattern, homes, why in REACH_RULES:
                        if folder not in homes and pattern.search(line):
                            faults.append(f"{rel}:{number}: {why}: {line.strip()}")
                    if folder == "api":
                        continue
                    if FIELDS_REACH.search(line):
                        faults.append(f"{rel}:{number}: the facade's per-player fields are its own: read them "
                                      f"through PlayerFields(), change them through its operations: {line.strip()}")
                        continue
                    if FIELDS_WRITE.search(line):
                        faults.append(f"{rel}:{number}: a stored reply of the per-player fields changes as a whole, "
                                      f"through the facade's operations (in a test, testing::SetPlayerField): "
                                      f"{line.strip()}")
                        continue
                    included = INCLUDE.match(line)
                    if not included or included.group(1) not in own:
                        continue
                    if included.group(1) not in STATE_SEAMS:
                        faults.append(f"{rel}:{number}: {included.group(1)} opens the facade's fields and is the "
                                      f"facade's own: {line.strip()}")
                    elif not is_test_file(rel, is_src):
                        faults.append(f"{rel}:{number}: {included.group(1)} is for tests and their fixtures: "
                                      f"{line.strip()}")
    return faults


def main():
    args = sys.argv[1:]
    others = []
    while "--also" in args:
        at = args.index("--also")
        others.append(args[at + 1])
        del args[at:at + 2]
    if len(args) not in (1, 2) or not os.path.isdir(args[0]) or not all(os.path.isdir(o) for o in others):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(args[0], read_pending(args[1] if len(args) == 2 else None))
    faults += check_reach(args[0], others)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
