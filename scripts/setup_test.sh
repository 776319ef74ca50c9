#!/usr/bin/env bash
# setup.sh on a made-up machine where every package is installed and the German locale is missing: it says
# what it changes (as root) or what to run (as a user), and changes nothing else.
set -uo pipefail
script=$(dirname "$0")/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/bin"
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho C.utf8\n' >"$work/bin/locale"
printf '#!/bin/sh\necho ran >>"%s/locale-gen.ran"\n' "$work" >"$work/bin/locale-gen"
chmod +x "$work/bin/"*

# run UID: setup.sh as that user; its output in $work/out, its errors in $work/err.
run() {
    printf '#!/bin/sh\necho %s\n' "$1" >"$work/bin/id"
    chmod +x "$work/bin/id"
    PATH="$work/bin:$PATH" ZEV_LOCALE_GEN="$work/locale.gen" bash "$script" >"$work/out" 2>"$work/err"
}
fail() {
    echo "setup_test: $1" >&2
    echo "  out: $(cat "$work/out")" >&2
    echo "  err: $(cat "$work/err")" >&2
    failures=$((failures + 1))
}

echo '# de_DE.UTF-8 UTF-8' >"$work/locale.gen"
run 1000 || fail "a user's run failed"
grep -q "de_DE.UTF-8 locale" "$work/err" || fail "a user is not told that the locale is missing"
grep -q "locale-gen" "$work/err" || fail "a user is not told what to run"
[ "$(cat "$work/locale.gen")" = '# de_DE.UTF-8 UTF-8' ] || fail "a user's run changed the locale list"
[ -e "$work/locale-gen.ran" ] && fail "a user's run ran locale-gen"

run 0 || fail "root's run failed"
grep -q "setup: enabling the de_DE.UTF-8 locale" "$work/out" || fail "root is not told that the locale changes"
[ "$(cat "$work/locale.gen")" = 'de_DE.UTF-8 UTF-8' ] || fail "root's run did not enable the locale"
[ -e "$work/locale-gen.ran" ] || fail "root's run did not run locale-gen"

exit $((failures > 0))
