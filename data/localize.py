#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a file around the program with every language's texts, from the
translators' files (translations/*.ts, context "Data", whose texts
data/texts.h gives): each line of TEMPLATE that holds {{German text}} once
per language, English untagged, as the freedesktop and AppStream
conventions want it, German and the others tagged.
    localize.py desktop|metainfo TEMPLATE OUT LANGUAGE_CPP TS...
In a desktop entry, a line "Actions={{languages}}" becomes one action per
language besides German: Quendrix started with --language CODE, named in
that language."""
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

kind, template, out, language_cpp, *ts_files = sys.argv[1:]
languages = re.findall(r'\{"([a-z]{2})", "([^"]+)"', pathlib.Path(language_cpp).read_text(encoding='utf-8'))
own = dict(languages)
catalogues = {}
for path in ts_files:
    root = ET.parse(path).getroot()
    texts = {}
    for context in root.iter('context'):
        if context.findtext('name') == 'Data':
            for message in context.iter('message'):
                texts[message.findtext('source')] = message.findtext('translation')
    catalogues[root.get('language')] = texts
codes = [code for code, _ in languages if code in catalogues]


def say(text, code):
    """`text` in language `code`; German is the source."""
    if code == 'de':
        return text
    said = catalogues[code].get(text)
    if not said:
        sys.exit(f'localize: no {code} text for {text!r}')
    return said


def with_names(text, code):
    """The "%1" of the languages' sentence: the other languages, each by its own name."""
    return text.replace('%1', ', '.join(name for c, name in languages if c != 'de'))


MARK = re.compile(r'\{\{(.+?)\}\}')
lines = []
for line in pathlib.Path(template).read_text(encoding='utf-8').splitlines():
    found = MARK.search(line)
    if not found:
        lines.append(line)
    elif found.group(1) == 'languages':  # a desktop entry's actions, one per language
        lines.append('Actions=' + ''.join(f'{code};' for code in codes))
    elif kind == 'desktop':
        key, _ = line.split('=', 1)
        for code in ['en', 'de'] + [c for c in codes if c != 'en']:
            tag = '' if code == 'en' else f'[{code}]'
            lines.append(f'{key}{tag}={MARK.sub(lambda m: say(m.group(1), code), line.split("=", 1)[1])}')
    else:  # an AppStream element, English untagged
        for code in ['en', 'de'] + [c for c in codes if c != 'en']:
            text = html.escape(with_names(say(found.group(1), code), code), quote=False)
            tagged = line[:found.start()] + text + line[found.end():]
            if code != 'en':
                tagged = re.sub(r'<(\w+)>', rf'<\1 xml:lang="{code}">', tagged, count=1)
            lines.append(tagged)
if kind == 'desktop':
    for code in codes:
        lines += ['', f'[Desktop Action {code}]', f'Name={own[code]}', f'Exec=quendrix --language {code}']
pathlib.Path(out).write_text('\n'.join(lines) + '\n', encoding='utf-8')
