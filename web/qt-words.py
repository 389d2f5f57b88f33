#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Quendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps of a Qt catalogue (a .ts, as lconvert writes one from Qt's .qm)
only the contexts named: what of Qt's own words the page shows, so that it
downloads a few kilobytes of each language rather than Qt's whole catalogue.
    qt-words.py IN.ts OUT.ts CONTEXT..."""
import sys
import xml.etree.ElementTree as ET

source, target, *contexts = sys.argv[1:]
tree = ET.parse(source)
root = tree.getroot()
for context in list(root.findall('context')):
    if context.findtext('name') not in contexts:
        root.remove(context)
tree.write(target, encoding='utf-8', xml_declaration=True)
