#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, instructions and peak memory of the real window against the
# floor, a bare Qt window with as many standard controls. Needs Python,
# GNU time and valgrind; runs in a D-Bus session, as a desktop's program
# does (without a bus, the window watches the desktop's settings files
# instead, and its end waits for the kernel to let go of the watch):
#   tools/setup --bench && tools/build && bench/startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
probe=build/bench/quendrix-startup-bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export LC_NUMERIC=C

echo "== time from process start to first paint and to the process's end, the two in turn"
bench/startup_time.py "$probe" "${RUNS:-60}"

echo "== in-process: main() to first paint, median of 30 (ms)"
for mode in floor form; do
  for _ in $(seq 30); do "$probe" "$mode" | cut -d' ' -f1; done | sort -n | awk -v m="$mode" \
    '{a[NR]=$1} END {printf "%-8s %.2f\n", m, a[int((NR+1)/2)]}'
done

# Instructions are what a slow machine pays, and unlike times they are the
# same from run to run and on a busy machine.
echo "== instructions from process start to first paint (callgrind, millions)"
declare -A instructions
for mode in floor form; do
  instructions[$mode]=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$probe" "$mode" 2>&1 >/dev/null |
    awk '/Collected :/ {print $NF}')
  printf "%-8s %.1f\n" "$mode" "$(bc -l <<<"${instructions[$mode]} / 1000000")"
done
printf "ratio    %.2f of the floor\n" "$(bc -l <<<"${instructions[form]} / ${instructions[floor]}")"

echo "== peak resident memory, median of 15 (KiB)"
for mode in floor form; do
  for _ in $(seq 15); do
    /usr/bin/time -f '%M' "$probe" "$mode" 2>&1 >/dev/null | tail -n 1
  done | sort -n | awk -v m="$mode" '{a[NR]=$1} END {printf "%-8s %d\n", m, a[int((NR+1)/2)]}'
done
