#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's licenses/README.txt: what the program (quendrix.wasm and
its loader) has in it, by where the linker took it from, and which notice
beside it covers each. Read from the linker's command line (web/link-inputs),
so a library that comes into the link is listed, and one nobody knows the
notice of fails the build.
    notices.py QUENDRIX.link VERSION README.txt"""

import pathlib
import re
import sys

link, version, readme = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
build = pathlib.Path(link).resolve().parent.parent
command = pathlib.Path(link).read_text(errors='replace').split()
searched = [a[2:] for a in command if a.startswith('-L')]
inputs = set()
for argument in command[1:]:
    argument = argument.strip('"')
    if argument.startswith('-l'):  # a library from the folders it searches
        found = [f'{d}/lib{argument[2:]}.a' for d in searched if pathlib.Path(f'{d}/lib{argument[2:]}.a').exists()]
        inputs.add(found[0] if found else argument)
    elif argument.endswith(('.o', '.a')):
        inputs.add(str((build / argument).resolve()) if not argument.startswith('/') else argument)

ours, qt, runtime, unknown = set(), set(), set(), set()
qt_version = ''
for path in inputs:
    name = pathlib.Path(path).name
    if path.startswith(str(build) + '/'):
        ours.add(name)
    elif found := re.search(r'/qt-([0-9.]+)-wasm/', path):
        qt.add(re.sub(r'^lib|\.a$', '', name))
        qt_version = found.group(1)
    elif '/sysroot/lib/' in path:
        runtime.add(re.sub(r'^lib|\.a$', '', name))
    else:
        unknown.add(path)
if unknown:
    sys.exit('notices.py: the program links in what no notice here covers: ' + ', '.join(sorted(unknown)))
if not qt or not runtime:
    sys.exit(f'notices.py: {link} does not look like the program\'s link')

readme.write_text(f'''Quendrix {version} im Browser: was darin ist, und unter welchen Lizenzen.
(What the page holds, and under which licences.)

index.html, page.js, page.css, quendrix.svg, and the program's own code in
quendrix.wasm: Quendrix, GPL-3.0-or-later (Quendrix-GPL-3.0-or-later.txt).

quendrix.wasm also holds, linked in:
- Qt {qt_version}: {", ".join(sorted(qt))};
  LGPL-3.0 (Qt-LGPL-3.0.txt, Qt-LGPL-3.0-builds-on-GPL-3.0.txt), with the
  parts of other projects built into it (Qt-third-party.txt, Qt-third-party/);
- Emscripten's runtime: {", ".join(sorted(runtime))}
  (emscripten-copyright.txt: musl, LLVM's libc++ and compiler-rt, and the rest);
- Liberation Sans, the window's face, SIL OFL 1.1 (LiberationSans-OFL-1.1.txt).

quendrix.js, the program's loader: Emscripten's, MIT (emscripten-copyright.txt).
DejaVuSans.ttf: DejaVu Sans, the Bitstream Vera licence (DejaVuSans.txt).
''', encoding='utf-8')
