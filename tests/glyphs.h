// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a text box's letters come out in its face.
#pragma once

#include <QGlyphRun>
#include <QTextEdit>
#include <QTextLayout>

// Letters of `text` laid out as boxes in `font`: in none of the faces it has.
inline int boxesIn(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int boxes = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        boxes += run.glyphIndexes().count(0);
    return boxes;
}

inline int boxesIn(const QTextEdit *note)
{
    return boxesIn(note->toPlainText(), note->font());
}
