#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from loading the page to the window's first picture, in headless
Chromium over loopback: a first visit (a new browser profile, nothing
cached) and a visit again (reloaded, the program in the browser's cache).
    bench/web_start.py SITE [RUNS]"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import browser  # noqa: E402

PICTURE = "performance.getEntriesByName('quendrix-first-picture')[0]?.startTime"


def first_picture(chromium, url):
    chromium.navigate(url)
    return chromium.wait_for(PICTURE, 120)


def main():
    site = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = browser.serve(site)
    url = f'http://127.0.0.1:{server.server_address[1]}/index.html'
    first, again = [], []
    for _ in range(runs):
        with browser.Browser(1280, 900) as chromium:
            first.append(first_picture(chromium, url))
            again.append(first_picture(chromium, url))
    server.shutdown()
    for label, times in (('first visit', first), ('visit again', again)):
        print(f'{label}: median {statistics.median(times):.0f} ms, '
              f'min {min(times):.0f}, max {max(times):.0f} ({runs} runs)')


if __name__ == '__main__':
    main()
