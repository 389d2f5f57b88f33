#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Loading the page on a shared school line: headless Chromium throttled
through its DevTools protocol to Lighthouse's mobile network (1.6 Mbit/s
down, 750 kbit/s up, 150 ms), a first visit (nothing cached) and a visit
again (the browser's cache, as the next lesson has it); for each the time to
the window's first picture and the longest stretch the page's main thread
was blocked. Served as it is and with the files compressed beforehand (as
nginx's gzip_static sends them; Chromium takes brotli over HTTPS only). Also
the size of every file, as it is, gzipped and in brotli, and of the empty
window built with the same Qt (the floor under the program's size) where
the build has it (ninja quendrix_floor in the web build).
    bench/web_load.py SITE"""

import gzip
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'web'))
import browser  # noqa: E402

PICTURE = "performance.getEntriesByName('quendrix-first-picture')[0]?.startTime"
LONGEST = """window.quendrixLongest = 0;
new PerformanceObserver((list) => { for (const e of list.getEntries())
    window.quendrixLongest = Math.max(window.quendrixLongest, e.duration); })
  .observe({ type: 'longtask', buffered: true });"""
SCHOOL_LINE = dict(offline=False, latency=150, downloadThroughput=1.6e6 / 8, uploadThroughput=750e3 / 8)


def visit(chromium, url):
    chromium.navigate(url)
    picture = chromium.wait_for(PICTURE, 600)
    chromium.pump(1)
    return picture, chromium.evaluate('window.quendrixLongest')


def size(name, path):
    with open(path, 'rb') as f:
        data = f.read()
    packed = len(gzip.compress(data, 9))
    brotli = len(subprocess.run(['brotli', '-q', '11', '-c', path], capture_output=True, check=True).stdout)
    print(f'{name:24} {len(data):10} {packed:10} {brotli:13}')


def sizes(site):
    print(f'{"file":24} {"bytes":>10} {"gzip -9":>10} {"brotli -q 11":>13}')
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if os.path.isfile(path) and not name.endswith(('.gz', '.br')):
            size(name, path)
    floor = os.path.join(site, '..', 'web', 'quendrix_floor.wasm')
    if os.path.isfile(floor):
        size('(empty window)', floor)


def main():
    site = os.path.abspath(sys.argv[1])
    sizes(site)
    for label, precompressed in (('as it is', False), ('gzipped beforehand', True)):
        server = browser.serve(site, precompressed=precompressed)
        url = f'http://127.0.0.1:{server.server_address[1]}/index.html'
        with browser.Browser(1280, 900) as chromium:
            chromium.call('Network.enable')
            chromium.call('Network.emulateNetworkConditions', **SCHOOL_LINE)
            chromium.call('Page.addScriptToEvaluateOnNewDocument', source=LONGEST)
            for when in ('first visit', 'visit again'):
                picture, longest = visit(chromium, url)
                print(f'{label}, {when}: first picture after {picture / 1000:.1f} s, '
                      f'main thread blocked at most {longest:.0f} ms')
        server.shutdown()


if __name__ == '__main__':
    main()
