#!/usr/bin/env python3
"""make tidy analyses the build's batches: every check of .clang-tidy must find in a batch what it finds in each of
its files alone, at the same file and line.

One planted fault per check sits in a small tree of two sources and a header, analysed file by file (the old form)
and as one batch that includes both (the form make tidy uses), with the project's own .clang-tidy. The checks on
QUIET find nothing on this clang-tidy in either form; should a later release find their planted fault, the test
says so, and the check moves off the list.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(SCRIPTS)
TIDY = os.environ.get("ZEV_CLANG_TIDY", "clang-tidy-22")

QUIET = {
    "bugprone-signal-handler": "C only in this clang-tidy",
    "bugprone-string-constructor": "finds nothing through libstdc++'s basic_string in this clang-tidy",
    "bugprone-unused-raii": "finds no braced temporary in this clang-tidy",
}

PLANTED_A = r'''#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace planted {

struct Base {
    virtual ~Base() = default;
    virtual int F();
};
struct Derived : Base {
    int F(); // modernize-use-override
};

int AssertSideEffect(int x) {
    assert(x++ > 0); // bugprone-assert-side-effect
    return x;
}

bool BoolPointer(bool *flag) {
    if (flag) // bugprone-bool-pointer-implicit-conversion
        return true;
    return false;
}

struct Copyable {
    Copyable() = default;
    Copyable(const Copyable &) {}
    int kept = 0;
};
struct CopyInit : Copyable {
    CopyInit(const CopyInit &other) : Copyable() { (void)other; } // bugprone-copy-constructor-init
};

std::string_view DanglingHandle() {
    std::string_view view = std::string("gone"); // bugprone-dangling-handle
    return view;
}

int FoldInit(const std::vector<double> &values) {
    return std::accumulate(values.begin(), values.end(), 0); // bugprone-fold-init-type
}

struct Forwarding {
    template <typename T>
    Forwarding(T &&value) { (void)value; } // bugprone-forwarding-reference-overload
    Forwarding(const Forwarding &) = default;
};

void InaccurateErase(std::vector<int> &values) {
    values.erase(std::remove(values.begin(), values.end(), 1)); // bugprone-inaccurate-erase
}

int IncorrectRounding(double value) {
    return (int)(value + 0.5); // bugprone-incorrect-roundings
}

void InfiniteLoop() {
    int i = 0;
    while (i < 10) { // bugprone-infinite-loop
    }
}

double IntegerDivision(int a, int b) {
    return (a / b) * 1.5; // bugprone-integer-division
}

void LambdaName() {
    auto lambda = [] { std::printf("%s\n", __func__); }; // bugprone-lambda-function-name
    lambda();
}

#define TWICE(x) ((x) + (x))
int MacroRepeated(int i) {
    return TWICE(i++); // bugprone-macro-repeated-side-effects
}

char *StrlenInAlloc(const char *text) {
    return (char *)std::malloc(std::strlen(text + 1)); // bugprone-misplaced-operator-in-strlen-in-alloc
}

char *PointerArithmeticInAlloc(int n) {
    return (char *)std::malloc(n) + 1; // bugprone-misplaced-pointer-arithmetic-in-alloc
}

long WideningCast(int a, int b) {
    return (long)(a * b); // bugprone-misplaced-widening-cast
}

void Use(std::string);
template <typename T>
void MoveForwarding(T &&value) {
    Use(std::move(value)); // bugprone-move-forwarding-reference
}

} // namespace planted
'''

PLANTED_B = r'''#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <condition_variable>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <algorithm>
#include "src/lib/planted.h"

namespace planted {

void NotNullTerminated(const char *source) {
    char *copy = (char *)std::malloc(std::strlen(source));
    std::memcpy(copy, source, std::strlen(source)); // bugprone-not-null-terminated-result
    std::free(copy);
}

struct A {
    virtual ~A() = default;
    virtual int G();
};
struct B : A {
    int G() override;
};
struct C : B {
    int G() override { return A::G(); } // bugprone-parent-virtual-call
};

bool PosixReturn(int fd) {
    return posix_fadvise(fd, 0, 0, POSIX_FADV_NORMAL) < 0; // bugprone-posix-return
}

int RedundantBranch(bool flag) {
    if (flag) {
        if (flag) // bugprone-redundant-branch-condition
            return 1;
    }
    return 0;
}

void SharedArray() {
    std::shared_ptr<int> values(new int[10]); // bugprone-shared-ptr-array-mismatch
}

extern "C" void OnSignal(int) {
    std::printf("signal\n"); // quiet: bugprone-signal-handler
}
void InstallSignal() {
    std::signal(SIGINT, OnSignal);
}

int SizeofConstant() {
    return sizeof(10); // bugprone-sizeof-expression
}

void SpuriousWake(std::condition_variable &cv, std::mutex &m, bool ready) {
    std::unique_lock<std::mutex> lock(m);
    if (!ready)
        cv.wait(lock); // bugprone-spuriously-wake-up-functions
}

std::string StringConstructor() {
    return std::string('x', 10); // quiet: bugprone-string-constructor
}

void StringInteger(std::string &text) {
    text = 65; // bugprone-string-integer-assignment
}

std::string_view StringViewNull() {
    std::string_view view = nullptr; // bugprone-stringview-nullptr
    return view;
}

void MemsetUsage(char *buffer) {
    std::memset(buffer, 256, 10); // bugprone-suspicious-memset-usage
}

const char *Names[] = {"one", "two", "three", "four" "five", "six", "seven", "eight"}; // bugprone-suspicious-missing-comma

void SuspiciousSemicolon(int x) {
    if (x > 1); // bugprone-suspicious-semicolon
    {
        x = 0;
    }
}

bool StringCompare(const char *a, const char *b) {
    if (std::strcmp(a, b)) // bugprone-suspicious-string-compare
        return true;
    return false;
}

void TakesIntDouble(int, double);
void Swapped() {
    TakesIntDouble(1.5, 2); // bugprone-swapped-arguments
}

void TerminatingContinue() {
    do {
        continue; // bugprone-terminating-continue
    } while (false);
}

void ThrowMissing() {
    std::runtime_error("lost"); // bugprone-throw-keyword-missing
}

void UndefinedMemory(std::string &text) {
    std::memset(&text, 0, sizeof(text)); // bugprone-undefined-memory-manipulation
}

struct Undelegated {
    Undelegated();
    Undelegated(int) { Undelegated(); } // bugprone-undelegated-constructor
};

struct SelfAssign {
    int *p;
    SelfAssign &operator=(const SelfAssign &other) { // bugprone-unhandled-self-assignment
        delete p;
        p = new int(*other.p);
        return *this;
    }
};

void UnusedRaii(std::mutex &m) {
    std::unique_lock<std::mutex>{m}; // quiet: bugprone-unused-raii
}

void UnusedReturn(std::vector<int> &values) {
    std::remove(values.begin(), values.end(), 1); // bugprone-unused-return-value
}

std::size_t UseAfterMove(std::vector<int> values) {
    std::vector<int> other = std::move(values);
    return values.size() + other.size(); // bugprone-use-after-move
}

} // namespace planted
'''

PLANTED_H = r'''#pragma once

namespace planted {

class lower_case_name {}; // readability-identifier-naming

} // namespace planted
'''

FILES = {"src/lib/planted_a.cpp": PLANTED_A, "src/lib/planted_b.cpp": PLANTED_B, "src/lib/planted.h": PLANTED_H}
FINDING = re.compile(r"^(/[^:]+):(\d+):\d+: (?:warning|error): .* \[([a-z0-9-]+)(?:,[^]]*)?\]$")


def enabled_checks():
    with open(os.path.join(ROOT, ".clang-tidy"), encoding="utf-8") as f:
        text = f.read()
    block = text.split("Checks:", 1)[1].split("\n", 1)[1]
    names = []
    for line in block.splitlines():
        if not line.startswith("  "):
            break
        names += [n.strip() for n in line.split(",") if n.strip() and not n.strip().startswith("-")]
    return set(names)


def planted():
    """(file, line, check) of every fault the sources carry, and the same for those marked quiet."""
    loud, quiet = set(), set()
    for path, text in FILES.items():
        for number, line in enumerate(text.splitlines(), 1):
            match = re.search(r"// (quiet: )?([a-z]+-[a-z0-9-]+)$", line)
            if match:
                (quiet if match.group(1) else loud).add((path, number, match.group(2)))
    return loud, quiet


@unittest.skipUnless(shutil.which(TIDY) and shutil.which("clang++"), "clang-tidy is not installed")
class TidyBatchesTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copy(os.path.join(ROOT, ".clang-tidy"), self.root)
        for path, text in FILES.items():
            self.write(path, text)
        self.batch = self.write("build/src/lib/lib_unity/batch_0.cpp",
                                '#include "src/lib/planted_a.cpp"\n#include "src/lib/planted_b.cpp"\n')
        build = os.path.join(self.root, "build")
        entries = []
        for source in [self.batch] + [os.path.join(self.root, p) for p in FILES if p.endswith(".cpp")]:
            entries.append('{"directory": "%s", "file": "%s", "command": "clang++ -std=c++20 -iquote%s -c %s -o x.o"}'
                           % (build, source, self.root, source))
        self.write("build/compile_commands.json", "[" + ",\n".join(entries) + "]\n")

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
        return full

    def findings(self, source):
        result = subprocess.run([TIDY, "-quiet", "-p", os.path.join(self.root, "build"), source],
                                capture_output=True, text=True)
        found = set()
        for line in result.stdout.splitlines():
            match = FINDING.match(line)
            if match:
                found.add((os.path.relpath(match.group(1), self.root), int(match.group(2)), match.group(3)))
        return found

    def test_every_check_finds_in_a_batch_what_it_finds_in_each_file_alone(self):
        loud, quiet = planted()
        alone = self.findings(os.path.join(self.root, "src/lib/planted_a.cpp")) | \
            self.findings(os.path.join(self.root, "src/lib/planted_b.cpp"))
        batched = self.findings(self.batch)
        self.assertEqual(alone, loud, "file by file")
        self.assertEqual(batched, alone, "as one batch")
        fired = {check for _, _, check in batched}
        self.assertEqual(enabled_checks() - set(QUIET), fired, "a check of .clang-tidy without a planted fault it finds")
        self.assertEqual({check for _, _, check in quiet}, set(QUIET))
        self.assertFalse(set(QUIET) & fired, "a quiet check finds its fault now: take it off QUIET")

    def test_the_runner_fails_on_a_finding_and_names_the_unit(self):
        shutil.copytree(SCRIPTS, os.path.join(self.root, "scripts"), ignore=shutil.ignore_patterns("__pycache__"))
        run = [sys.executable, os.path.join(self.root, "scripts", "tidy_run.py"), "-p", os.path.join(self.root, "build"),
               "-j", "2", "--under", "build/src"]
        result = subprocess.run(run, capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("tidy: 1 translation units (1 batches of files, 0 files alone)", result.stdout)
        self.assertIn("1 with findings: build/src/lib/lib_unity/batch_0.cpp", result.stdout)
        self.assertIn("planted_b.cpp:", result.stdout)

        for path in FILES:
            self.write(path, "int Clean();\n")
        result = subprocess.run(run, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("tidy: 1 of 1 done", result.stdout)

    def test_a_header_is_analysed_by_its_own_librarys_units_or_wherever_it_is_read(self):
        # low/shared.h is read by both libraries' units, low/seam.h only by high's: with --libraries, each fault
        # is still found, and shared.h's once, by low's unit.
        shutil.copytree(SCRIPTS, os.path.join(self.root, "scripts"), ignore=shutil.ignore_patterns("__pycache__"))
        fault = "class lower_case_name {}; // readability-identifier-naming\n"
        self.write("src/low/shared.h", "#pragma once\n" + fault)
        self.write("src/low/seam.h", "#pragma once\nnamespace seam {\n" + fault + "}\n")
        sources = {"src/low/low.cpp": '#include "low/shared.h"\nint Low();\n',
                   "src/high/high.cpp": '#include "low/shared.h"\n#include "low/seam.h"\nint High();\n'}
        entries = []
        for path, text in sources.items():
            source = self.write(path, text)
            entries.append('{"directory": "%s", "file": "%s", "command": "clang++ -std=c++20 -I%s/src -c %s -o x.o"}'
                           % (os.path.join(self.root, "build"), source, self.root, source))
        self.write("build/compile_commands.json", "[" + ",\n".join(entries) + "]\n")
        run = [sys.executable, os.path.join(self.root, "scripts", "tidy_run.py"), "-p", os.path.join(self.root, "build"),
               "-j", "1", "--under", "src/low", "--under", "src/high"]
        for extra, shared_times in (([], 2), (["--libraries", "src"], 1)):
            with self.subTest(extra=extra):
                result = subprocess.run(run + extra, capture_output=True, text=True)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                found = [os.path.relpath(m.group(1), self.root) for m in map(FINDING.match, result.stdout.splitlines())
                         if m]
                self.assertEqual(found.count("src/low/shared.h"), shared_times, result.stdout)
                self.assertEqual(found.count("src/low/seam.h"), 1, result.stdout)


if __name__ == "__main__":
    unittest.main()
