#!/usr/bin/env bash
# How CTest's tests are written from a binary's list of suites (cmake/ZevTests.cmake), against a made-up binary:
# every suite runs in exactly one test, small ones grouped up to the group's size, a large, sharded or disabled
# suite alone.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "suite_tests: $1" >&2
    failures=$((failures + 1))
}

# The made-up binary lists what GoogleTest lists: each suite, its tests indented under it.
{
    echo 'Small1.'
    echo '  A'
    echo '  B'
    echo 'Big.'
    for i in $(seq 1 30); do echo "  T$i"; done
    echo 'Rows/Param.'
    echo '  Case/0  # GetParam() = 1'
    echo '  Case/1  # GetParam() = 2'
    echo 'Typed/0.  # TypeParam = int'
    echo '  Works'
    echo 'DISABLED_Later.'
    echo '  Runs'
    echo 'Long.'
    for i in 1 2 3 4; do echo "  L$i"; done
    echo 'Many.'
    for i in $(seq 1 19); do echo "  M$i"; done
    # Four names of 24 characters: three of them joined are 74 long, four 99.
    for s in 1 2 3 4; do echo "NameRuleSuiteAlphaTest_$s."; echo '  Only'; done
} >"$work/listing"
printf '#!/bin/sh\ncat %s\n' "$work/listing" >"$work/binary"
chmod +x "$work/binary"
cat >"$work/write.cmake" <<CMAKE
include([==[$root/cmake/ZevTests.cmake]==])
zev_write_suite_tests([==[$work/binary]==] [==[$work]==] [==[$work/tests.cmake]==] threaded "Long;2" [==[$work/homes]==])
CMAKE
if ! cmake -P "$work/write.cmake"; then
    echo "suite_tests: writing the tests failed" >&2
    exit 1
fi

# NAME FILTER [PROPERTY...]: the test of that name runs that filter (and the arguments in `extra`, if set) in its own
# home under homes/ (its name with "/" and "+" made "_"), after the real home's record, and carries those properties.
expected=()
expect() {
    local name=$1 filter=$2
    shift 2
    expected+=("$name")
    local home
    home=$(printf '%s' "$name" | tr '/+' '__')
    grep -qxF "add_test([==[$name]==] bash [==[$work/scripts/in_test_home.sh]==] [==[$work/homes/$home]==] [==[$work/binary]==] [==[--gtest_filter=$filter]==]${extra:-})" "$work/tests.cmake" ||
        fail "no test $name running $filter in its home"
    local property
    for property in 'FIXTURES_REQUIRED real_home' "$@"; do
        grep -F "set_tests_properties([==[$name]==]" "$work/tests.cmake" | grep -qF "$property" ||
            fail "test $name lacks $property"
    done
}
expect Big 'Big.*' 'LABELS threaded'
extra=' --gtest_also_run_disabled_tests' expect Later 'DISABLED_Later.*' 'DISABLED TRUE'
expect Long/shard-1-of-2 'Long.*' 'GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=0'
expect Long/shard-2-of-2 'Long.*' 'GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1'
# 2 + 2 + 1 + 19 tests fill a group.
expect Small1+Rows/Param+Typed/0+Many 'Small1.*:Rows/Param.*:Typed/0.*:Many.*' 'LABELS threaded' 'SKIP_REGULAR_EXPRESSION'
# A fourth name would make the group's name longer than 80 characters.
n=NameRuleSuiteAlphaTest_
expect "${n}1+${n}2+${n}3" "${n}1.*:${n}2.*:${n}3.*" 'LABELS threaded'
expect "${n}4" "${n}4.*"

# Nothing runs twice or not at all: every suite is in exactly one filter (a sharded one in each of its shards).
listed=$(grep -o '^[A-Za-z0-9_/]*\.' "$work/listing" | tr -d . | sort)
run=$(grep -o 'gtest_filter=[^]]*' "$work/tests.cmake" | grep -v '^gtest_filter=Long\.\*$' | cut -d= -f2 | tr ':' '\n' |
    sed 's/\.\*$//'; echo Long)
if [ "$listed" != "$(echo "$run" | sort)" ]; then
    fail "the tests' filters do not run each suite once: $(diff <(echo "$listed") <(echo "$run" | sort) | tr '\n' ' ')"
fi
written=$(sed -n 's/^add_test(\[==\[\([^]]*\)\]==\].*/\1/p' "$work/tests.cmake" | sort)
[ "$written" = "$(printf '%s\n' "${expected[@]}" | sort)" ] || fail "tests beyond those expected: $(echo $written)"

exit $((failures > 0))
