// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/headerpanel.h"

#include <QPainter>

namespace quendrix {

HeaderPanel::Parts HeaderPanel::split(const QString &caption)
{
    QStringList words = caption.split(u' ', Qt::SkipEmptyParts);
    Parts parts;
    parts.columns = words.mid(0, 8);
    parts.tail = words.mid(8).join(u' ');
    return parts;
}

void HeaderPanel::setColumns(const Columns &columns)
{
    m_columns = columns;
    update();
}

void HeaderPanel::paintCaption(QPainter &painter, const QRect &inside)
{
    const Parts parts = split(caption());
    const QFontMetricsF metrics(font());
    for (int i = 0; i < parts.columns.size(); ++i) {
        const QString &word = parts.columns[i];
        const double width = metrics.horizontalAdvance(word);
        const QRectF box(m_columns.centres[7 - i] - width / 2, inside.top(), width, inside.height());
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, word);
    }
    // Laid out left to right, as the numbers are, whatever script its words
    // are in: the tail ends in the notation (the 2 of 2 to the power p, or
    // the p), and the raised p follows right there. After the words of a
    // right-to-left script a digit would be theirs, and go before them: a
    // left-to-right mark keeps it the notation's.
    QString words = parts.tail;
    if (words.isRightToLeft() && words.contains(u' '))
        words.insert(words.lastIndexOf(u' ') + 1, QChar(0x200E));
    const double left = m_columns.tailLeft;
    const QRectF tail(left, inside.top(), inside.right() - left, inside.height());
    painter.drawText(tail, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, words);
}

} // namespace quendrix
