#!/usr/bin/env python3
"""Keeps the code the docs quote equal to the compiled code it was taken from.

A quote is a fenced block right after a marker line naming a file of the repository and a block of it:

    <!-- quote: src/api/request_example_test.cpp#operation -->
    ```cpp
    ...
    ```

A marker inside a list item is indented as the item's text is, and its block with it. In the named file the
block stands between a line "// quote: operation" and the next "// end quote"; a test
builds and runs the file, so the guide's example compiles and works. The check fails naming the Markdown file, the
line and the first difference; --write puts the file's block into the Markdown instead.
"""

import argparse
import os
import re
import sys

MARKER = re.compile(r"^<!-- quote: (?P<path>[^#\s]+)#(?P<name>[\w-]+) -->$")
BEGIN = re.compile(r"^\s*// quote: (?P<name>[\w-]+)\s*$")
END = re.compile(r"^\s*// end quote\s*$")


def source_block(root, path, name):
    """The lines of block `name` in `path`, or an error text."""
    full = os.path.join(root, path)
    if not os.path.isfile(full):
        return None, f"no file {path}"
    with open(full, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines):
        match = BEGIN.match(line)
        if match and match.group("name") == name:
            for j in range(i + 1, len(lines)):
                if END.match(lines[j]):
                    return lines[i + 1:j], None
                if BEGIN.match(lines[j]):
                    break
            return None, f"{path}:{i + 1}: the block \"{name}\" has no \"// end quote\""
    return None, f"{path} has no block \"{name}\""


def check_file(root, md, write):
    """The failures of one Markdown file (its blocks rewritten with --write)."""
    with open(md, encoding="utf-8") as f:
        lines = f.read().split("\n")
    failures = []
    out = []
    i = 0
    while i < len(lines):
        match = MARKER.match(lines[i].strip())
        out.append(lines[i])
        if not match:
            i += 1
            continue
        indent = lines[i][: len(lines[i]) - len(lines[i].lstrip())]
        fence = indent + "```"
        if i + 1 >= len(lines) or not lines[i + 1].startswith(fence):
            failures.append(f"{md}:{i + 1}: a quote marker must stand right before its ``` block")
            i += 1
            continue
        end = i + 2
        while end < len(lines) and not lines[end].startswith(fence):
            end += 1
        if end == len(lines):
            failures.append(f"{md}:{i + 2}: the quote's block has no closing ```")
            break
        quoted = [line[len(indent):] if line.startswith(indent) else line.lstrip() for line in lines[i + 2:end]]
        want, error = source_block(root, match.group("path"), match.group("name"))
        if error:
            failures.append(f"{md}:{i + 1}: {error}")
            want = quoted
        elif quoted != want and not write:
            at = next((k for k in range(min(len(quoted), len(want))) if quoted[k] != want[k]),
                      min(len(quoted), len(want)))
            failures.append(f"{md}:{i + 3 + at}: differs from {match.group('path')}#{match.group('name')}: "
                            f"{quoted[at] if at < len(quoted) else '(end)'!r} where the file has "
                            f"{want[at] if at < len(want) else '(end)'!r}")
        out.append(lines[i + 1])
        out.extend(indent + line if line else "" for line in (want if write else quoted))
        out.append(lines[end])
        i = end + 1
    if write and not failures:
        with open(md, "w", encoding="utf-8") as f:
            f.write("\n".join(out))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, help="the repository's root, which quotes name files from")
    parser.add_argument("--write", action="store_true", help="put the files' blocks into the Markdown")
    parser.add_argument("files", nargs="+", help="the Markdown files")
    options = parser.parse_args()
    failures = []
    for md in options.files:
        failures += check_file(options.root, md, options.write)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
