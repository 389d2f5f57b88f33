#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the translators deliver, one line per language and check: every
language the program offers (window/design/language.cpp) but German, its
source, has its file; in it every text is translated, keeps its
placeholders (%1 ...) and the notation the lesson teaches (not, or, and, xor,
shl, shr; A, B, C, n, p; the numbers), and the window's texts keep their
lines.
    translations_check.py TRANSLATIONS_DIR LANGUAGE_CPP"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

folder, language_cpp = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
offered = re.findall(r'\{"([a-z]{2})", "', language_cpp.read_text(encoding='utf-8'))
failures = 0


def check(what, faults):
    global failures
    print(('ok   ' if not faults else 'FAIL ') + what + ''.join(f'\n    {f}' for f in faults[:10]))
    failures += bool(faults)


# Each kind of notation, how it is found in a text, and whether a
# translation may have more of it: an English "A" or "and" is a word, where
# a German text has notation only.
NOTATION = {
    'placeholders': (r'%\d', False),
    'operators': (r'\b(?:not|or|and|xor|shl|shr)\b', True),
    'letters': (r'(?<![A-Za-z0-9_-])[ABCnp](?![A-Za-z0-9_-])', True),  # Arabic joins its "and" to the letter
    'numbers': (r'\d+', False),
}


def keeps(source, text, pattern, more):
    """Whether `text` has every match of `pattern` that `source` has (and no other, unless `more`)."""
    found, wanted = re.findall(pattern, text), re.findall(pattern, source)
    if not more:
        return sorted(found) == sorted(wanted)
    return all(found.count(item) >= wanted.count(item) for item in set(wanted))

check('German is the source and the first language offered', [] if offered[:1] == ['de'] else [f'offered: {offered}'])
files = sorted(p.stem.split('_', 1)[1] for p in folder.glob('quendrix_*.ts'))
check('every language offered has a file, and every file is offered',
      [f'offered {sorted(offered[1:])}, files {files}'] if sorted(offered[1:]) != files else [])
for language in files:
    path = folder / f'quendrix_{language}.ts'
    root = ET.parse(path).getroot()
    faults = [f"language {root.get('language')}, source {root.get('sourcelanguage')}"] \
        if (root.get('language'), root.get('sourcelanguage')) != (language, 'de') else []
    untranslated, kept, lines = [], {kind: [] for kind in NOTATION}, []
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            text = translation.text if translation is not None else None
            if not text or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                untranslated.append(source[:60])
                continue
            for kind, (pattern, more) in NOTATION.items():
                if not keeps(source, text, pattern, more):
                    kept[kind].append(f'{source[:50]!r} -> {text[:50]!r}')
            if name == 'Window' and source.count('\n') != text.count('\n'):
                lines.append(f'{source[:50]!r} -> {text[:50]!r}')
    check(f'{language}: the file names its language, German its source', faults)
    check(f'{language}: every text is translated', untranslated)
    for kind, found in kept.items():
        check(f'{language}: every text keeps its {kind}', found)
    check(f'{language}: the window\'s texts keep their lines', lines)
sys.exit(1 if failures else 0)
