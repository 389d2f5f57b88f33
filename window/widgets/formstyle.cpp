// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/formstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "design/contrast.h"
#include "design/highcontrast.h"
#include "design/zoomfactor.h"
#include "widgets/framedrawing.h"

namespace quendrix {

namespace {

enum class Outline { Round, Square, Rounded };

// The platform style draws a control's edge a little darker than what the
// control stands on (Fusion: 2:1 on the rows' yellow, 1.1:1 for the
// up-down); a reader with low vision must see where the control is. The
// edge is drawn again over it, a design pixel wide, in a grey that stands
// apart from the surround by WCAG's 3:1.
// The edge lies on whole device pixels, as many as a design pixel covers:
// at a fractional scale a line between two pixels would be drawn half as
// dark in each, and stand apart by half as much.
QRectF onDevicePixels(const QPainter *painter, const QRectF &r)
{
    const QTransform toDevice = painter->deviceTransform();
    const QTransform back = toDevice.inverted();
    auto snap = [&](QPointF p) {
        p = toDevice.map(p);
        return back.map(QPointF(std::round(p.x()), std::round(p.y())));
    };
    return QRectF(snap(r.topLeft()), snap(r.bottomRight()));
}

void drawEdge(QPainter *painter, const QStyleOption *option, const QWidget *widget, Outline outline)
{
    const qreal scale = painter->deviceTransform().m11();
    const qreal width = std::max<qreal>(1, std::round(zoomed(1, widget) * scale)) / scale;
    const QRectF r = onDevicePixels(painter, option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const double ratio = highContrast()              ? kHighContrastEdge
                         : outline == Outline::Round ? kCurvedEdgeContrast
                                                     : kEdgeContrast;
    painter->setPen(QPen(edgeOn(option->palette.color(QPalette::Window), ratio), width));
    painter->setBrush(Qt::NoBrush);
    switch (outline) {
    case Outline::Round:
        painter->drawEllipse(r);
        break;
    case Outline::Square:
        painter->drawRect(r);
        break;
    case Outline::Rounded:
        painter->drawRoundedRect(r, 2 * width, 2 * width);
        break;
    }
    painter->restore();
}

// The platform style keeps what it has drawn of a button, a radio button or
// a check box, and draws it again for the next one of the same size, state
// and palette; but it tells palettes apart by their identity, not their
// colours, and every control in a coloured panel has a palette of its own.
// So the controls are drawn with one palette for each set of colours: each
// kind is drawn once, not once for each control (at the start, every one of
// the 24 buttons was drawn anew).
const QPalette &sharedPalette(const QPalette &palette)
{
    static std::map<std::array<QRgb, 3 * QPalette::NColorRoles>, QPalette> shared;
    std::array<QRgb, 3 * QPalette::NColorRoles> colours;
    auto *next = colours.data();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            *next++ = palette.color(group, QPalette::ColorRole(role)).rgba();
    // Only high contrast and a pupil's desktop change the colours, seldom.
    if (shared.size() > 64)
        shared.clear();
    return shared.try_emplace(colours, palette).first->second;
}

bool drawnFromCache(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_PanelButtonCommand || element == QStyle::PE_PanelButtonBevel ||
           element == QStyle::PE_IndicatorRadioButton || element == QStyle::PE_IndicatorCheckBox;
}

} // namespace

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
    if (element == PE_FrameFocusRect) {
        drawFocusMark(painter, option->rect, option->palette, zoomed(2, widget));
        return;
    }
    // Copied as what it is: a sliced copy would still claim its kind.
    auto drawShared = [&](QStyleOption &copy) {
        copy.palette = sharedPalette(option->palette);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
    };
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option); button && drawnFromCache(element)) {
        QStyleOptionButton copy(*button);
        drawShared(copy);
    } else if (option->type == QStyleOption::SO_Default && drawnFromCache(element)) {
        QStyleOption copy(*option);
        drawShared(copy);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    switch (element) {
    case PE_IndicatorRadioButton:
        drawEdge(painter, option, widget, Outline::Round);
        break;
    case PE_IndicatorCheckBox:
        drawEdge(painter, option, widget, Outline::Square);
        break;
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
        drawEdge(painter, option, widget, Outline::Rounded);
        break;
    default:
        break;
    }
}

} // namespace quendrix
