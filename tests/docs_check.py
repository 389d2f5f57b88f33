#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the README and docs/ name is there: one line per check.
    docs_check.py SOURCE_DIR BUILD_DIR SNAPSHOT_PROGRAM

| check | holds when |
|---|---|
| paths | every path in backticks or a link that starts in a folder of the repository exists (a placeholder, VERSION, CODE, a *, is not looked up) |
| tools' options | every `tools/NAME --option` named is an option that tool reads |
| build settings | the QUENDRIX_* settings of the CMake files and those docs/building.md's table names are the same |
| labels | every CTest label docs/testing.md's table names is declared, and every test it names is this build's where the build has the label (a package builder's clean system has no Xvfb, and so no x11 tests) |
| the picture | the README's snapshot command makes docs/window.png again, pixel for pixel but for a few of text's edges |
"""
import os
import pathlib
import re
import struct
import subprocess
import sys
import tempfile
import zlib

source, build, snapshot = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
docs = [source / 'README.md'] + sorted((source / 'docs').glob('*.md'))
text = {doc: doc.read_text(encoding='utf-8') for doc in docs}
failed = False


def check(what, faults):
    global failed
    print(('ok   ' if not faults else 'FAIL ') + what + ('' if not faults else ': ' + '; '.join(faults)))
    failed = failed or bool(faults)


folders = {p.name for p in source.iterdir() if p.is_dir() and p.name not in ('build', '.git')}
PLACEHOLDER = re.compile(r'VERSION|CODE|CODENAME|KEY|NAME|[*…<>{}]')
spans = [(doc, span) for doc, body in text.items() for span in re.findall(r'`([^`\n]+)`', body)]
links = [(doc, link) for doc, body in text.items() for link in re.findall(r'\]\(([^)#\s]+)', body)]
missing = []
for doc, span in spans:
    word = span.split()[0].rstrip(':,;') if span.split() else ''
    if word.split('/')[0] in folders and '/' in word and not PLACEHOLDER.search(word):
        if not (source / word).exists():
            missing.append(f'{doc.name}: {word}')
for doc, link in links:
    if not re.match(r'[a-z]+:', link) and not PLACEHOLDER.search(link) and not (doc.parent / link).exists():
        missing.append(f'{doc.name}: ({link})')
check('every path the docs name exists', sorted(set(missing)))

unknown = []
for doc, span in spans:
    found = re.match(r'(tools/[\w-]+)((?:\s+--[\w-]+)+)', span)
    if found and (source / found.group(1)).is_file():
        tool = (source / found.group(1)).read_text(encoding='utf-8')
        unknown += [f'{found.group(1)} {option}' for option in found.group(2).split() if option not in tool]
check("every option of a tool the docs name is the tool's", sorted(set(unknown)))

cmake = ''.join(p.read_text(encoding='utf-8') for p in source.rglob('*') if p.name == 'CMakeLists.txt' or
                p.suffix == '.cmake' and 'build' not in p.parts)
settings = set(re.findall(r'option\((QUENDRIX_\w+)', cmake)) | {
    name for name, kind in re.findall(r'set\((QUENDRIX_\w+)[^)]*CACHE (\w+)', cmake) if kind != 'INTERNAL'}
table = set(re.findall(r'^\| `(QUENDRIX_\w+)` \|', text[source / 'docs' / 'building.md'], re.M))
check("docs/building.md's table names every build setting, and no other",
      [f'undocumented {s}' for s in sorted(settings - table)] + [f'no such setting {s}' for s in sorted(table - settings)])

labels = subprocess.run(['ctest', '--test-dir', str(build), '--print-labels'], capture_output=True, text=True).stdout
labels = set(re.findall(r'^\s+(\S+)$', labels, re.M))
tests = set(re.findall(r'Test\s+#\d+: (\S+)', subprocess.run(['ctest', '--test-dir', str(build), '-N'],
                                                                capture_output=True, text=True).stdout))
testing = text[source / 'docs' / 'testing.md']
rows = re.findall(r'^\| `?(\w+)`? \| ((?:`[\w.]+`(?:, )?)+) \|', testing, re.M)
# A build without what a label's tests need (Xvfb, say, in a package
# builder's clean system) has neither the label nor its tests: its row is
# looked up where the label is the build's.
looked = [(label, names) for label, names in rows if label == 'none' or label in labels]
faults = [f'test {name}' for _, names in looked for name in re.findall(r'`([\w.]+)`', names) if name not in tests]
declared = (source / 'tests' / 'CMakeLists.txt').read_text(encoding='utf-8')
faults += [f'label {label}' for label, _ in rows if label != 'none' and not re.search(rf'LABELS {label}\b', declared)]
check("the labels and tests docs/testing.md's table names are this build's" +
      ''.join(f' (not {label}: not built here)' for label, _ in rows if (label, _) not in looked), faults)


def pixels(path):
    """Width, height and rows of an 8-bit RGB or RGBA PNG that is not interlaced (as Qt writes them)."""
    data = path.read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
        at += 12 + length
    width, height, depth, colour = struct.unpack('>IIBB', chunks[b'IHDR'][0][:10])
    channels = {2: 3, 6: 4}[colour]
    raw, rows, previous = zlib.decompress(b''.join(chunks[b'IDAT'])), [], bytearray(width * channels)
    stride = width * channels
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows


command = re.search(r'`QT_QPA_PLATFORM=offscreen build/tools/quendrix-snapshot docs/window.png ([^`]*)`',
                    text[source / 'README.md'])
if not command:
    check("the README's snapshot command remakes its picture", ['the README names no snapshot command'])
else:
    with tempfile.TemporaryDirectory() as work:
        made = pathlib.Path(work) / 'window.png'
        subprocess.run([snapshot, str(made)] + command.group(1).split(), check=True, capture_output=True,
                       env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        (w1, h1, old), (w2, h2, new) = pixels(source / 'docs' / 'window.png'), pixels(made)
        differ = sum(a != b for r1, r2 in zip(old, new) for a, b in zip(r1, r2)) if (w1, h1) == (w2, h2) else -1
        # Another FreeType (Debian 13's) draws a few of text's edges otherwise.
        check("the README's snapshot command remakes its picture",
              [] if 0 <= differ <= w1 * h1 // 100 else [f'{w2}x{h2} against {w1}x{h1}, {differ} bytes differ'])
sys.exit(1 if failed else 0)
