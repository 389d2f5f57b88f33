// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/framedrawing.h"

#include <QPainter>

namespace quendrix {

void drawFrame(QPainter &painter, const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - width, r.width(), width), bottomRight);
    painter.fillRect(QRect(r.right() + 1 - width, r.top(), width, r.height()), bottomRight);
}

} // namespace quendrix
