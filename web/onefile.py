#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page as one file from the site: the page, its styles and
script, the program's loader, the program and the wide font (gzipped, as
base64, which the page unpacks), the icon and the licences, all inside, so
that it opens from a folder, a stick or a share (file://) and asks nothing
of any network; served from a web server or a learning platform it works
the same.
    onefile.py SITE OUT.html"""

import base64
import gzip
import pathlib
import re
import sys

site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
html = (site / 'index.html').read_text(encoding='utf-8')


def inline_script(text):
    """A script's text, safe inside the page's own <script> element."""
    return text.replace('</script', '<\\/script').replace('<!--', '<\\!--')


def held(element_id, data):
    """Bytes the page holds, gzipped where they are not yet, as base64."""
    packed = data if data[:2] == b'\x1f\x8b' else gzip.compress(data, 9, mtime=0)
    return f'<script type="application/gzip" id="{element_id}">{base64.b64encode(packed).decode()}</script>\n'


def licences():
    """Every notice of the site's licenses/, README.txt first, as one text."""
    folder = site / 'licenses'
    files = [folder / 'README.txt'] + sorted(p for p in folder.rglob('*')
                                             if p.is_file() and p.name != 'README.txt' and p.suffix != '.json')
    parts = []
    for path in files:
        name = path.relative_to(folder).as_posix()
        parts.append(f'==== {name} ====\n\n' + path.read_text(encoding='utf-8', errors='replace'))
    return '\n\n'.join(parts).encode()


def replace(pattern, by):
    global html
    html, count = re.subn(pattern, lambda m: by, html, flags=re.S)
    if count != 1:
        sys.exit(f'onefile.py: {pattern} is not once in the page')


icon = base64.b64encode((site / 'quendrix.svg').read_bytes()).decode()
replace(r'<link rel="icon" href="[^"]*" type="image/svg\+xml">',
        f'<link rel="icon" href="data:image/svg+xml;base64,{icon}" type="image/svg+xml">')
# Nothing to fetch: no touch icon, no manifest.
replace(r'<link rel="apple-touch-icon" [^>]*>\n', '')
replace(r'<link rel="manifest" [^>]*>\n', '')
replace(r'<!-- Every file the page takes carries its version.*?-->\n', '')
replace(r'<link rel="stylesheet" href="[^"]*">',
        '<style>\n' + (site / 'page.css').read_text(encoding='utf-8') + '</style>')
replace(r' data-assets="[^"]*" data-offline="[^"]*"', ' data-offline="off"')
replace(r'<a id="licences-link" href="[^"]*">', '<a id="licences-link" href="#lizenzen">')
replace(r'</footer>', '''</footer>
<section id="lizenzen" class="licences" hidden aria-labelledby="lizenzen-title">
  <h2 id="lizenzen-title">Lizenzen</h2>
  <button type="button" id="lizenzen-close">Schließen</button>
  <pre id="lizenzen-text"></pre>
</section>''')
replace(r'<script src="page\.js[^"]*"></script>',
        held('quendrix-wasm', (site / 'quendrix.wasm.gz').read_bytes()) +
        held('quendrix-wide-font', (site / 'DejaVuSans.ttf.gz').read_bytes()) +
        held('quendrix-licences', licences()) +
        '<script>' + inline_script((site / 'quendrix.js').read_text(encoding='utf-8')) + '</script>\n' +
        '<script>' + inline_script((site / 'page.js').read_text(encoding='utf-8')) + '</script>')
out.write_text(html, encoding='utf-8')
print(f'onefile.py: {out} ({out.stat().st_size / 1e6:.2f} MB)')
