#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program on a virtual X display under strace, clicks through a
# short session with xdotool (cells, an operation, a shift, the note, Reset,
# then "Ende"), and reports every file opened for writing and every socket.
#   tools/setup --bench && tools/build && bench/strace_session.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM

strace -f -qq -o "$work/trace" -e trace=open,openat,creat,socket,connect,bind \
  build/window/quendrix &
app=$!
for _ in $(seq 50); do
  win=$(xdotool search --name '^Quendrix$' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "${win:-}" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

# Window coordinates of the controls (the design layout; no frame under Xvfb).
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.1; }
click 468 148   # A0
click 324 148   # A3
click 68 460    # C = A xor B
click 485 398   # up-down: up arrow -> n = 1
click 168 436   # B = A shl 1
click 592 440   # Info
click 340 284   # OK
click 596 352   # Reset
click 596 396   # Ende
wait "$app" && status=0 || status=$?
echo "exit status: $status"

echo "== files opened for writing (O_WRONLY, O_RDWR, O_CREAT, creat):"
grep -E 'open(at)?\(.*O_(WRONLY|RDWR|CREAT)|creat\(' "$work/trace" | grep -v ENOENT || echo "(none)"
echo "== sockets and connections:"
grep -E 'socket\(|connect\(|bind\(' "$work/trace" || echo "(none)"
echo "== files read, by folder (count):"
grep -E 'open(at)?\(' "$work/trace" | grep -v ENOENT | sed -E 's/.*"([^"]*)".*/\1/' \
  | sed -E 's|/[^/]*$||' | sort | uniq -c | sort -rn | head -n 15
