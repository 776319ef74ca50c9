#!/usr/bin/env python3
"""doc_quotes.py against made-up files: an equal quote passes, and each way a quote parts from its file fails
naming the Markdown line."""

import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "doc_quotes.py")

SOURCE = "int a;\n// quote: op\nvoid Op()\n{\n}\n// end quote\n// quote: open\nint b;\n"


def doc(body, name="op", path="a.cpp"):
    return f"# Guide\n\n<!-- quote: {path}#{name} -->\n```cpp\n{body}```\n"


# (Markdown text, the line the check must name or None when it must pass)
CASES = [
    (doc("void Op()\n{\n}\n"), None),
    (doc("void Op()\n{\n    Old();\n}\n"), "guide.md:7"),
    (doc("void Op()\n"), "guide.md:6"),
    (doc("void Op()\n{\n}\n", name="gone"), "guide.md:3"),
    (doc("int b;\n", name="open"), "guide.md:3"),
    (doc("void Op()\n{\n}\n", path="b.cpp"), "guide.md:3"),
    ("<!-- quote: a.cpp#op -->\nvoid Op()\n", "guide.md:1"),
    ("No quotes here.\n", None),
    ("1. **Op.**\n   <!-- quote: a.cpp#op -->\n   ```cpp\n   void Op()\n   {\n   }\n   ```\n", None),
    ("1. **Op.**\n   <!-- quote: a.cpp#op -->\n   ```cpp\n   void Op()\n   {\n     }\n   ```\n", "guide.md:6"),
]


def run(root, md, *extra):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, *extra, md], capture_output=True, text=True)


def main():
    failures = []
    for text, want in CASES:
        with tempfile.TemporaryDirectory() as root:
            with open(os.path.join(root, "a.cpp"), "w", encoding="utf-8") as f:
                f.write(SOURCE)
            md = os.path.join(root, "guide.md")
            with open(md, "w", encoding="utf-8") as f:
                f.write(text)
            result = run(root, md)
            named = result.stdout.startswith(os.path.join(root, want) + ":") if want else False
            if want is None and result.returncode != 0:
                failures.append(f"{text!r}: should pass, got {result.returncode}: {result.stdout}")
            if want is not None and (result.returncode != 1 or not named):
                failures.append(f"{text!r}: should fail at {want}, got {result.returncode}: {result.stdout}")
    # --write mends a stale quote so that the check then passes.
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, "a.cpp"), "w", encoding="utf-8") as f:
            f.write(SOURCE)
        md = os.path.join(root, "guide.md")
        with open(md, "w", encoding="utf-8") as f:
            f.write(doc("void Old()\n"))
        wrote = run(root, md, "--write")
        after = run(root, md)
        if wrote.returncode != 0 or after.returncode != 0:
            failures.append(f"--write should mend the quote: {wrote.stdout} / {after.stdout}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
