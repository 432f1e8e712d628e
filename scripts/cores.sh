#!/usr/bin/env bash
# Prints how many processors this process may use: the processors it may run on (nproc), fewer
# when its control group's processor quota allows less (a container given two processors of a
# larger machine sees all of them in nproc).
set -euo pipefail
cores=$(nproc)
quota="" period=""
group=$(awk -F: '$1 == "0" {print $3}' /proc/self/cgroup 2>/dev/null || true)
if [ -r "/sys/fs/cgroup${group}/cpu.max" ]; then
    read -r quota period <"/sys/fs/cgroup${group}/cpu.max"
elif [ -r /sys/fs/cgroup/cpu.max ]; then
    read -r quota period </sys/fs/cgroup/cpu.max
elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ] && [ -r /sys/fs/cgroup/cpu/cpu.cfs_period_us ]; then
    quota=$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)
    period=$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)
fi
if [[ "$quota" =~ ^[0-9]+$ && "$period" =~ ^[0-9]+$ && "$period" -gt 0 ]]; then
    allowed=$(((quota + period - 1) / period))
    [ "$allowed" -ge 1 ] && [ "$allowed" -lt "$cores" ] && cores=$allowed
fi
echo "$cores"
