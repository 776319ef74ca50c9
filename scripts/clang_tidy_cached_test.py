#!/usr/bin/env python3
"""The tidy cache analyses a file again exactly when something it read changed, and never keeps a finding.

Each case runs the cache in a small tree of its own, with clang++ preprocessing and a stand-in clang-tidy that
writes down each file it is asked to analyse.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "clang_tidy_cached.py")

FAKE_TIDY = """#!/bin/sh
[ "$1" = --version ] && { echo "stand-in tidy 1"; exit 0; }
for a in "$@"; do case $a in *.cpp) echo "$a" >> "$(dirname "$0")/analysed";; esac; done
exit "${FAKE_TIDY_STATUS:-0}"
"""


@unittest.skipUnless(shutil.which("clang++"), "clang++ is not installed")
class TidyCacheTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(os.path.join(self.root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(self.root, "scripts"))
        self.write(".clang-tidy", "Checks: '-*,modernize-use-override'\n")
        self.write("src/a.h", "#pragma once\ninline int A() { return 1; }\n")
        self.write("src/a.cpp", '#include "a.h"\nint B() { return A(); }\n')
        os.makedirs(os.path.join(self.root, "build"))
        self.set_command("clang++ -I../src -c ../src/a.cpp -o a.o")
        self.tidy = self.write("bin/clang-tidy", FAKE_TIDY)
        os.chmod(self.tidy, 0o755)
        self.cache = os.path.join(self.root, "cache")

    def set_command(self, command):
        build = os.path.join(self.root, "build")
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump([{"directory": build, "file": "../src/a.cpp", "command": command}], f)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return path

    def run_cache(self, tree="tree-1", status=0):
        env = dict(os.environ, ZEV_CLANG_TIDY=self.tidy, ZEV_TIDY_CACHE=self.cache, ZEV_TIDY_TREE=tree,
                   FAKE_TIDY_STATUS=str(status))
        source = os.path.join(self.root, "src", "a.cpp")
        result = subprocess.run([sys.executable, os.path.join(self.root, "scripts", "clang_tidy_cached.py"),
                                 "-p=" + os.path.join(self.root, "build"), "-quiet", source], env=env)
        return result.returncode

    def analysed(self):
        path = os.path.join(self.root, "bin", "analysed")
        if not os.path.exists(path):
            return 0
        with open(path) as f:
            return len(f.readlines())

    def test_a_clean_file_is_analysed_again_only_when_a_file_it_reads_changes(self):
        cases = [
            ("first run", lambda: None, "tree-1", 1),
            ("nothing changed", lambda: None, "tree-1", 0),
            ("a header it includes changed", lambda: self.write("src/a.h", "#pragma once\ninline int A() { return 2; }\n"),
             "tree-1", 1),
            ("the same again", lambda: None, "tree-1", 0),
            ("a header was added elsewhere: read again, same text", lambda: None, "tree-2", 0),
            ("no header list given: read again, same text", lambda: None, "", 0),
            ("the compiler's tuning changed",
             lambda: self.set_command("clang++ -I../src --param=ggc-min-expand=200 -c ../src/a.cpp -o a.o"), "tree-2", 0),
            ("a define changed", lambda: self.set_command("clang++ -I../src -DX=1 -c ../src/a.cpp -o a.o"), "tree-2", 1),
            ("the checks changed", lambda: self.write(".clang-tidy", "Checks: '-*'\n"), "tree-2", 1),
        ]
        for name, change, tree, analysed in cases:
            with self.subTest(name):
                before = self.analysed()
                change()
                self.assertEqual(self.run_cache(tree), 0)
                self.assertEqual(self.analysed() - before, analysed)

    def test_a_finding_is_never_remembered(self):
        self.assertEqual(self.run_cache(status=1), 1)
        self.assertEqual(self.run_cache(status=1), 1)
        self.assertEqual(self.analysed(), 2)
        self.assertEqual(self.run_cache(), 0)
        self.assertEqual(self.run_cache(), 0)
        self.assertEqual(self.analysed(), 3)


if __name__ == "__main__":
    unittest.main()
