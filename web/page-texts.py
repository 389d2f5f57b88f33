#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's own texts through Qt's translation system, as the program's:
    page-texts.py list OUT.h PAGE.js...   every tr('…') of the page's script,
        with the translators' comment (//:) before it, as Qt's lupdate reads
        texts (context "Page"), into the translators' files
    page-texts.py table OUT.js LANGUAGE_CPP TS...   the translations of those
        texts in every language, the languages with their own names for the
        page's chooser, which read from the right and
        which need a wider face (window/design/language.cpp), for the page's
        script (esbuild --inject)
A text is one string literal, or several joined by +; %1, %2 … stand for
what the script fills in."""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

LITERAL = r"'(?:[^'\\]|\\.)*'"
CALL = re.compile(r'\btr\(\s*((?:' + LITERAL + r'\s*\+\s*)*' + LITERAL + r')')


def texts(script):
    """(comment, text) for every tr('…') of `script`."""
    found = []
    source = script.read_text(encoding='utf-8')
    for call in CALL.finditer(source):
        text = ''.join(json.loads('"' + part[1:-1].replace('"', '\\"').replace("\\'", "'") + '"')
                       for part in re.findall(LITERAL, call.group(1)))
        comment = []
        # The //: lines right above the statement that holds the call.
        lines = source[:call.start()].splitlines()
        i = len(lines) - 1
        while i >= 0 and not lines[i].strip().startswith('//:') and i >= len(lines) - 3:
            i -= 1
        while i >= 0 and lines[i].strip().startswith('//:'):
            comment.insert(0, lines[i].strip()[3:].strip())
            i -= 1
        found.append((' '.join(comment), text))
    return found


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


mode, out, *inputs = sys.argv[1:]
if mode == 'list':
    # Items of an array: lupdate gives a translator's comment (//:) to the
    # text of the expression after it, not to a bare statement.
    lines = ['// Made by web/page-texts.py from web/page/*.js, for lupdate only.', '#include <QtGlobal>',
             'static const char *const kPageTexts[] = {']
    seen = set()
    for script in sorted(inputs):
        for comment, text in texts(pathlib.Path(script)):
            if text in seen:
                continue
            seen.add(text)
            if comment:
                lines.append(f'//: {comment}')
            lines.append(f'QT_TRANSLATE_NOOP("Page", {c_string(text)}),')
    lines.append('};')
    pathlib.Path(out).write_text('\n'.join(lines) + '\n', encoding='utf-8')
else:
    language_cpp, *inputs = inputs
    offered = pathlib.Path(language_cpp).read_text(encoding='utf-8')
    right_to_left = re.findall(r'\{"([a-z]{2})", "[^"]+", true,', offered)
    own_names = re.findall(r'\{"([a-z]{2})", "([^"]+)"', offered)
    wide_face = re.findall(r'\{"([a-z]{2})", "[^"]+", (?:true|false), true\}', offered)
    table = {}
    for path in inputs:
        root = ET.parse(path).getroot()
        table[root.get('language')] = {
            message.findtext('source'): message.findtext('translation')
            for context in root.iter('context') if context.findtext('name') == 'Page'
            for message in context.iter('message') if message.findtext('translation')}
    pathlib.Path(out).write_text('// Made by web/page-texts.py from translations/.\nexport const QUENDRIX_TEXTS = ' +
                                 json.dumps(table, ensure_ascii=False, sort_keys=True) + ';\n' +
                                 'export const QUENDRIX_LANGUAGES = ' +
                                 json.dumps([[code, own] for code, own in own_names if code == 'de' or code in table],
                                            ensure_ascii=False) + ';\n' +
                                 'export const QUENDRIX_RIGHT_TO_LEFT = ' + json.dumps(right_to_left) + ';\n' +
                                 'export const QUENDRIX_WIDE_FACE = ' + json.dumps(wide_face) + ';\n',
                                 encoding='utf-8')
