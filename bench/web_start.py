#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from loading the page to the window's first picture, in headless
Chromium over loopback: a first visit (a new browser profile, nothing
cached) and a visit again (reloaded, the program in the browser's cache);
and the page's thread on the way: its longest task before and after the
first picture, and the time it blocked a key or click (each task's time
over 50 ms, summed, as Lighthouse counts it).
    bench/web_start.py [--cpu N] SITE [RUNS]
--cpu 4 slows Chromium's CPU four times, as Lighthouse's mobile profile
does for a cheap Chromebook or an old netbook."""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import browser  # noqa: E402

PICTURE = "performance.getEntriesByName('quendrix-first-picture')[0]?.startTime"
TASKS = """window.quendrixTasks = [];
new PerformanceObserver((list) => { for (const e of list.getEntries())
    window.quendrixTasks.push([e.startTime, e.duration]); })
  .observe({ type: 'longtask', buffered: true });"""
SETTLE_S = 3  # what the page does after the first picture (its font, the mirror)


def visit(chromium, url):
    chromium.navigate(url)
    picture = chromium.wait_for(PICTURE, 300)
    chromium.pump(SETTLE_S)
    tasks = chromium.evaluate('window.quendrixTasks')
    before = max((d for t, d in tasks if t < picture), default=0)
    after = max((d for t, d in tasks if t >= picture), default=0)
    blocked = sum(d - 50 for _, d in tasks)
    return picture, before, after, blocked


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--cpu', type=float, default=1, help='CPU slowed this many times')
    parser.add_argument('site')
    parser.add_argument('runs', nargs='?', type=int, default=5)
    args = parser.parse_args()
    server = browser.serve(os.path.abspath(args.site))
    url = f'http://127.0.0.1:{server.server_address[1]}/index.html'
    results = {'first visit': [], 'visit again': []}
    for _ in range(args.runs):
        with browser.Browser(1280, 900) as chromium:
            chromium.call('Emulation.setCPUThrottlingRate', rate=args.cpu)
            chromium.call('Page.addScriptToEvaluateOnNewDocument', source=TASKS)
            for when in results:
                results[when].append(visit(chromium, url))
    server.shutdown()
    print(f'CPU slowed {args.cpu:g} times, {args.runs} runs, medians (min-max):')
    for when, runs in results.items():
        def column(i):
            values = [r[i] for r in runs]
            return f'{statistics.median(values):.0f} ms ({min(values):.0f}-{max(values):.0f})'
        print(f'{when}: first picture {column(0)}; longest task before it {column(1)}, '
              f'after it {column(2)}; blocked {column(3)}')


if __name__ == '__main__':
    main()
