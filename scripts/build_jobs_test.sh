#!/usr/bin/env bash
# The build's job counts against made-up machines: the host's free memory, a v1 or v2 memory cgroup
# that allows less, page cache the group may drop, an unlimited group, too little memory for one job,
# plenty of memory, a busy machine.
set -uo pipefail
script=$(dirname "$0")/build_jobs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# machine NAME FREE_MIB CGROUP_LINE: a /proc with that much MemAvailable and that cgroup line.
machine() {
    local root=$work/$1
    mkdir -p "$root/proc/self" "$root/cg"
    echo "MemAvailable: $(($2 * 1024)) kB" >"$root/proc/meminfo"
    echo "$3" >"$root/proc/self/cgroup"
}
# group NAME DIR LIMIT_FILE LIMIT USAGE_FILE USAGE [INACTIVE_KEY INACTIVE_BYTES]
group() {
    local dir=$work/$1/cg/$2
    mkdir -p "$dir"
    echo "$4" >"$dir/$3"
    echo "$6" >"$dir/$5"
    [ $# -ge 8 ] && echo "$7 $8" >"$dir/memory.stat"
    return 0
}
expect() {
    local name=$1 cores=$2 want=$3 compile=${4:-1536} link=${5:-5120} got
    got=$(ZEV_PROC=$work/$name/proc ZEV_CGROUP_FS=$work/$name/cg ZEV_CORES=$cores bash "$script" "$compile" "$link")
    if [ "$got" != "$want" ]; then
        echo "build_jobs: $name: got '$got', want '$want'" >&2
        failures=$((failures + 1))
    fi
}
G=$((1024 * 1024 * 1024))

machine host 23552 "0::/"
expect host 15 "12 1 23552 15"
expect host 4 "4 1 23552 4"

machine v2 23552 "0::/box"
group v2 box memory.max $((12 * G)) memory.current $((1 * G))
expect v2 15 "4 1 11264 15"

machine v1 23552 "4:memory:/box"
group v1 memory/box memory.limit_in_bytes $((12 * G)) memory.usage_in_bytes $((4 * G)) total_inactive_file $((3 * G))
expect v1 15 "4 1 11264 15"

machine unlimited 16384 "4:memory:/"
group unlimited memory memory.limit_in_bytes 9223372036854771712 memory.usage_in_bytes $G
expect unlimited 15 "7 1 16384 15"

machine v2max 16384 "0::/box"
group v2max box memory.max max memory.current $G
expect v2max 15 "7 1 16384 15"

machine tiny 1024 "0::/"
expect tiny 15 "1 1 1024 15"

machine big 131072 "0::/"
# Two links at most: lld uses every core for one.
expect big 8 "8 2 131072 8"

# A busy machine with 8.5 GB free, at the test preset's figures, still runs more than one compile.
machine busy 8704 "0::/"
expect busy 8 "2 1 8704 8" 2688 2048

exit $((failures > 0))
