#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's manifest in each language beside German, for the page opened
in it (?lang=CODE), which links its own: an installed page starts in that
language and the browser names and describes it in it.
    manifests.py SITE LANGUAGE_CPP TS...
reads SITE/manifest.webmanifest (German, filled in) and writes
SITE/manifest-CODE.webmanifest for each translators' file; the description
is the software centres' summary, which the translators translate."""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

site, language_cpp, *ts_files = sys.argv[1:]
site = pathlib.Path(site)
offered = pathlib.Path(language_cpp).read_text(encoding='utf-8')
right_to_left = re.findall(r'\{"([a-z]{2})", "[^"]+", true,', offered)
german = json.loads((site / 'manifest.webmanifest').read_text(encoding='utf-8'))
for path in ts_files:
    root = ET.parse(path).getroot()
    code = root.get('language')
    said = {message.findtext('source'): message.findtext('translation')
            for context in root.iter('context') if context.findtext('name') == 'Data'
            for message in context.iter('message')}
    if not said.get(german['description']):
        sys.exit(f'manifests: no {code} text for {german["description"]!r}')
    manifest = dict(german, description=said[german['description']], lang=code,
                    dir='rtl' if code in right_to_left else 'ltr', start_url=f'./?lang={code}')
    (site / f'manifest-{code}.webmanifest').write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + '\n',
                                                        encoding='utf-8')
