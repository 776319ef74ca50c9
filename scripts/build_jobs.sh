#!/usr/bin/env bash
# Prints "<compile jobs> <link jobs> <free MiB> <cores>" for a build that starts now: as many as the cores allow and as
# the memory free at this moment holds, with one compile taking COMPILE_MIB and one link LINK_MIB at
# most. Free memory is the smaller of the machine's (MemAvailable) and what the process's memory
# cgroup (v1 or v2) still allows, so a build inside a container or a systemd scope sizes itself to
# its limit, not the host's.
#   build_jobs.sh COMPILE_MIB LINK_MIB
# ZEV_PROC, ZEV_CGROUP_FS and ZEV_CORES stand in for /proc, /sys/fs/cgroup and the core count in its test.
set -uo pipefail
proc=${ZEV_PROC:-/proc}
cgroup_fs=${ZEV_CGROUP_FS:-/sys/fs/cgroup}
compile_mib=${1:?compile MiB}
link_mib=${2:?link MiB}

cores=${ZEV_CORES:-$(nproc 2>/dev/null || echo 1)}
free_kib=$(awk '/^MemAvailable:/ {print $2}' "$proc/meminfo" 2>/dev/null)
free_kib=${free_kib:-$((4 * 1024 * 1024))}

# What a cgroup still allows: its limit less what it uses, page cache that it may drop not counted.
cgroup_room_kib() {
    local limit=$1 usage=$2 stat=$3 inactive=0
    [ -r "$limit" ] && [ -r "$usage" ] || return 1
    local l u
    l=$(cat "$limit") u=$(cat "$usage")
    case $l in max | '' | *[!0-9]*) return 1 ;; esac
    # An unlimited v1 group reads as a page-rounded 2^63.
    [ ${#l} -ge 19 ] && return 1
    if [ -r "$stat" ]; then
        inactive=$(awk '$1 == "inactive_file" || $1 == "total_inactive_file" {print $2; exit}' "$stat")
        inactive=${inactive:-0}
    fi
    local room=$(((l - u + inactive) / 1024))
    [ $room -lt 0 ] && room=0
    echo $room
}

cgroups=$(cat "$proc/self/cgroup" 2>/dev/null)
while IFS=: read -r _ controllers path; do
    [ -n "$path" ] || continue
    room=""
    if [ -z "$controllers" ]; then
        dir=$cgroup_fs$path
        room=$(cgroup_room_kib "$dir/memory.max" "$dir/memory.current" "$dir/memory.stat") || room=""
    elif [[ ,$controllers, == *,memory,* ]]; then
        dir=$cgroup_fs/memory$path
        room=$(cgroup_room_kib "$dir/memory.limit_in_bytes" "$dir/memory.usage_in_bytes" "$dir/memory.stat") || room=""
    fi
    if [ -n "$room" ] && [ "$room" -lt "$free_kib" ]; then
        free_kib=$room
    fi
done <<<"$cgroups"

free_mib=$((free_kib / 1024))
# Links come at the end of each test binary's chain, while compiles still run: up to a third of the
# memory is kept for them, at least one always runs, and two at most, since lld uses every core for one.
link_jobs=$((free_mib / 3 / link_mib))
[ $link_jobs -lt 1 ] && link_jobs=1
[ $link_jobs -gt 2 ] && link_jobs=2
[ $link_jobs -gt "$cores" ] && link_jobs=$cores
compile_jobs=$(((free_mib - link_jobs * link_mib) / compile_mib))
[ $compile_jobs -lt 1 ] && compile_jobs=1
[ $compile_jobs -gt "$cores" ] && compile_jobs=$cores
echo "$compile_jobs $link_jobs $free_mib $cores"
