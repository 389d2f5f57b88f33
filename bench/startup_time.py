#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The start of the real window against the floor, in pairs: each round runs
the floor and the window one after the other, in turn which goes first, so a
machine that grows busier or quieter weighs on both alike. Per run: from the
process's start to its first paint, and to the process's end; medians over
the rounds, and the median of each round's ratio.
  bench/startup_time.py PROBE [ROUNDS]"""
import os
import statistics
import subprocess
import sys
import time


def run(probe, mode):
    started = time.monotonic() * 1e3
    with subprocess.Popen([probe, mode], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as process:
        # The probe prints the moment of its first paint on the same clock.
        painted = float(process.stdout.readline().split()[1])
        process.wait()
    ended = time.monotonic() * 1e3
    if process.returncode != 0:
        sys.exit(f"startup_time: {probe} {mode} ended with {process.returncode}")
    return painted - started, ended - started


def main():
    probe = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    for mode in ("floor", "form", "floor", "form"):  # warm the caches
        run(probe, mode)
    times = {"floor": [], "form": []}
    for i in range(rounds):
        for mode in ("floor", "form") if i % 2 == 0 else ("form", "floor"):
            times[mode].append(run(probe, mode))
    print(f"{'':8} {'first paint':>12} {'end':>8}   (ms, median of {rounds})")
    for mode, name in (("floor", "floor"), ("form", "quendrix")):
        paint = statistics.median(t[0] for t in times[mode])
        end = statistics.median(t[1] for t in times[mode])
        print(f"{name:8} {paint:12.1f} {end:8.1f}")
    ratio = [statistics.median(b[k] / a[k] for a, b in zip(times["floor"], times["form"])) for k in (0, 1)]
    print(f"{'ratio':8} {ratio[0]:12.2f} {ratio[1]:8.2f}   (median of the rounds' ratios)")


if __name__ == "__main__":
    main()
