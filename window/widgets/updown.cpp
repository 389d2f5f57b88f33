// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/updown.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "design/highcontrast.h"
#include "design/zoomfactor.h"

namespace quendrix {

UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void UpDown::setPosition(int position)
{
    position = std::clamp(position, m_minimum, m_maximum);
    if (position == m_position)
        return;
    m_position = position;
    changed();
}

QRect UpDown::arrowRect(Button button) const
{
    const int half = height() / 2;
    return button == Button::Up ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

bool UpDown::canStep(Button button) const
{
    return button == Button::Up ? m_position < m_maximum : m_position > m_minimum;
}

void UpDown::step(Button button)
{
    if (!canStep(button))
        return;
    m_position += button == Button::Up ? 1 : -1;
    changed();
    emit clicked(button);
}

void UpDown::changed()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_position);
        QAccessible::updateAccessibility(&event);
    }
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressing = true;
    m_pointerOnPressed = true;
    m_pressed = arrowRect(Button::Up).contains(event->position().toPoint()) ? Button::Up : Button::Down;
    step(m_pressed);
    // Held arrows repeat after the same pause and at the same rate as the
    // style's spin boxes.
    m_repeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this), this);
    update();
}

void UpDown::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressing)
        return;
    const bool on = arrowRect(m_pressed).contains(event->position().toPoint());
    if (on != m_pointerOnPressed) {
        m_pointerOnPressed = on;
        update();
    }
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressing = false;
    m_repeat.stop();
    update();
}

void UpDown::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_repeat.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_repeat.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this), this);
    // Like a spin box, repeat only while the pointer stays on the held arrow.
    if (m_pointerOnPressed)
        step(m_pressed);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Button button = event->key() == Qt::Key_Up ? Button::Up : Button::Down;
    if (canStep(button))
        step(button);
    else
        emit stuck(button);
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    m_pressing = false;
    m_repeat.stop();
    update();
    QWidget::focusOutEvent(event);
}

void UpDown::paintArrow(QPainter &painter, Button button)
{
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.rect = arrowRect(button);
    bevel.state &= ~QStyle::State_HasFocus;
    bevel.state |=
        m_pressing && m_pointerOnPressed && m_pressed == button ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);

    // The arrow itself: a triangle of 9 x 5 design pixels, drawn at the
    // zoom rather than taken from the style, whose arrows keep one size. One
    // that cannot move any further is drawn disabled, as spin boxes do.
    const QPointF centre = QRectF(bevel.rect).center();
    const double half = zoomed(9, this) / 2.0, high = zoomed(5, this);
    const double tip = button == Button::Up ? -high / 2 : high / 2;
    const QPointF triangle[] = {centre + QPointF(-half, -tip), centre + QPointF(half, -tip), centre + QPointF(0, tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(canStep(button) ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    if (highContrast() && !canStep(button)) {
        // High contrast has no faint grey: a disabled arrow is hollow.
        painter.setPen(QPen(ink, zoomed(1, this)));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
    }
    painter.drawPolygon(triangle, 3);
    painter.restore();
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArrow(painter, Button::Up);
    paintArrow(painter, Button::Down);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        const int inset = zoomed(2, this);
        focus.rect = rect().adjusted(inset, inset, -inset, -inset);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace quendrix
