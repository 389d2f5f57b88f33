// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focusring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "design/zoomfactor.h"
#include "widgets/formstyle.h"

namespace quendrix {

namespace {

// Design pixels: the ring's width, and the gap between it and the control.
constexpr int kWidth = 2;
constexpr int kGap = 1;

} // namespace

FocusRing::FocusRing(QWidget *form, const QList<QWidget *> &controls) : QWidget(form), m_controls(controls)
{
    setObjectName(kObjectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (QWidget *control : m_controls)
        control->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::follow(QWidget *focused)
{
    m_around = m_controls.contains(focused) ? focused : nullptr;
    if (!m_around) {
        hide();
        return;
    }
    placeAround(m_around);
    show();
}

// Over everything in the window, so nothing covers the ring.
void FocusRing::placeAround(QWidget *control)
{
    const int margin = zoomed(kWidth + kGap, control);
    const QRect at(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
    setGeometry(at.adjusted(-margin, -margin, margin, margin));
    raise();
}

// The control moves and grows with the zoom, and is hidden with its row.
bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_around && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeAround(m_around);
    return false;
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFocusMark(&painter, rect(), palette(), zoomed(kWidth, this));
}

} // namespace quendrix
