// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/formstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

#include "design/zoomfactor.h"
#include "widgets/framedrawing.h"

namespace quendrix {

void drawFocusMark(QPainter *painter, const QRect &r, const QPalette &palette, int width)
{
    const QColor ink = palette.color(QPalette::WindowText);
    drawFrame(*painter, r, width, ink, ink);
}

void FormStyle::install()
{
    if (!qobject_cast<FormStyle *>(QApplication::style()))
        QApplication::setStyle(new FormStyle(QApplication::style()->name()));
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    return zoomed(QProxyStyle::pixelMetric(metric, option, widget), widget);
}

void FormStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        const int inset = zoomed(3, widget);
        drawFocusMark(painter, option->rect.adjusted(inset, inset, -inset, -inset), option->palette, zoomed(2, widget));
    }
}

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // Our up-down asks for the focus frame itself; the bare radio buttons and
    // check boxes would get one around their (empty) text, so they get none.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton *>(widget))
        return;
    if (element == PE_FrameFocusRect)
        drawFocusMark(painter, option->rect, option->palette, zoomed(2, widget));
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace quendrix
