#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two builds of the page side by side, as Lighthouse's mobile profile counts
the page's thread: Lighthouse does not slow the CPU, it takes each task it
sees on the page's thread four times over and counts what is over 50 ms, so
every task of 12.5 ms or more adds to its total blocking time. Each run is a
first visit in a new headless Chromium, traced from loading the page until
two seconds after the window shows; the builds take turns, so that a machine
that slows down or speeds up meanwhile weighs on both alike. A machine's own
spread is wide (half again from run to run here): compare pairs, not single
runs, and run both orders.
    bench/web_tasks.py SITE [SITE ...] [--runs N]
Chromium runs with --disable-gpu, as Lighthouse runs it: with the software
WebGL the tests use, the canvas's first putImageData alone took up to 60 ms."""

import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import browser  # noqa: E402

RUNNING = "document.getElementById('window').classList.contains('running')"
TASK = 'ThreadControllerImpl::RunTask'
SETTLE_S = 2  # what the page does after the first picture (its font, the mirror)


class TracingBrowser(browser.Browser):
    """A Chromium that keeps the trace events it is sent."""

    def __init__(self, *args, **kwargs):
        self.events = []
        self.traced = False
        super().__init__(*args, **kwargs)

    def _receive(self, timeout):
        message = super()._receive(timeout)
        if message.get('method') == 'Tracing.dataCollected':
            self.events.extend(message['params']['value'])
        elif message.get('method') == 'Tracing.tracingComplete':
            self.traced = True
        return message


def page_tasks(events):
    """The durations (ms) of the tasks on the pages' main threads. Chromium
    shuts down the blank page's widget a second after the navigation, in a
    task that is not the page's."""
    main = {(e['pid'], e['tid']) for e in events
            if e.get('name') == 'thread_name' and e['args'].get('name') == 'CrRendererMain'}
    return [e['dur'] / 1000 for e in events
            if e.get('name') == TASK and (e['pid'], e['tid']) in main and 'dur' in e
            and e.get('args', {}).get('src_func') != 'Shutdown']


def visit(site):
    server = browser.serve(site)
    try:
        with TracingBrowser(1280, 900, extra_args=['--disable-gpu']) as chromium:
            chromium.call('Tracing.start', traceConfig={'includedCategories': ['toplevel']},
                          transferMode='ReportEvents')
            chromium.navigate(f'http://127.0.0.1:{server.server_address[1]}/index.html')
            chromium.wait_for(RUNNING, 300)
            chromium.pump(SETTLE_S)
            chromium.call('Tracing.end')
            end = time.monotonic() + 60
            while not chromium.traced and time.monotonic() < end:
                chromium.pump(0.2)
            tasks = page_tasks(chromium.events)
    finally:
        server.shutdown()
    return sum(max(0.0, 4 * d - 50) for d in tasks), max(tasks, default=0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('sites', nargs='+')
    parser.add_argument('--runs', type=int, default=8)
    args = parser.parse_args()
    sites = [os.path.abspath(s) for s in args.sites]
    results = {site: [] for site in sites}
    for i in range(args.runs):
        row = []
        for site in sites:
            blocked, longest = visit(site)
            results[site].append((blocked, longest))
            row.append(f'{blocked:5.0f} ms ({longest:4.1f})')
        print(f'run {i + 1}: ' + '   '.join(row), flush=True)
    print('tasks x4 over 50 ms, summed (the longest task as seen), medians (min-max):')
    for site, runs in results.items():
        blocked = [b for b, _ in runs]
        longest = [l for _, l in runs]
        print(f'{site}: {statistics.median(blocked):.0f} ms ({min(blocked):.0f}-{max(blocked):.0f}); '
              f'longest {statistics.median(longest):.1f} ms')
    if len(sites) == 2:
        lower = sum(a[0] < b[0] for a, b in zip(results[sites[0]], results[sites[1]]))
        print(f'the first lower in {lower} of {args.runs} pairs')


if __name__ == '__main__':
    main()
