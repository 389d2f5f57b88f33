// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a text box's letters come out in its face.
#pragma once

#include <QGlyphRun>
#include <QTextEdit>
#include <QTextLayout>

// Letters of `note` laid out as boxes: in none of the faces it has.
inline int boxesIn(const QTextEdit *note)
{
    QTextLayout layout(note->toPlainText(), note->font());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int boxes = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        boxes += run.glyphIndexes().count(0);
    return boxes;
}
