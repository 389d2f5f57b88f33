// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bevelpanel.h"

#include <QPainter>

#include "design/contrast.h"
#include "design/highcontrast.h"
#include "design/zoomfactor.h"
#include "widgets/framedrawing.h"

namespace quendrix {

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int BevelPanel::bevelWidth() const
{
    return 2 * zoomed(1, this);
}

void BevelPanel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Text is aligned in the widget's direction, not the application's.
    painter.setLayoutDirection(layoutDirection());
    const QRect outer = rect();
    painter.fillRect(outer, palette().color(QPalette::Window));
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const int line = zoomed(1, this);
    // In high contrast every panel stands apart by its edge, not its colour.
    if ((m_edged || highContrast()) && parentWidget()) {
        const QColor edge = edgeOn(parentWidget()->palette().color(QPalette::Window),
                                   highContrast() ? kHighContrastEdge : kEdgeContrast);
        drawFrame(painter, outer, line, edge, edge);
    } else {
        drawFrame(painter, outer, line, light, shadow); // raised
    }
    drawFrame(painter, outer.adjusted(line, line, -line, -line), line, shadow, light); // lowered
    painter.setPen(palette().color(QPalette::WindowText));
    const int bevels = bevelWidth();
    paintCaption(painter, outer.adjusted(bevels, bevels, -bevels, -bevels));
}

void BevelPanel::paintCaption(QPainter &painter, const QRect &inside)
{
    if (!m_caption.isEmpty())
        painter.drawText(inside, Qt::AlignCenter, m_caption);
}

} // namespace quendrix
