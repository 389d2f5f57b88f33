// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/zoom.h"

#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "access/accessibility.h"
#include "desktop/placement.h"

namespace quendrix {

namespace {

QSize scaled(const QSize &size, int step)
{
    return (QSizeF(size) * kZoomSteps[step]).toSize();
}

bool inside(const QSize &size, const QSize &area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

QString percent(int step)
{
    return QString::number(std::lround(kZoomSteps[step] * 100)) + QStringLiteral(" %");
}

} // namespace

int startStep(const QSize &outer, const QSize &area)
{
    for (int step = kDesignStep; step > 0; --step)
        if (inside(scaled(outer, step), area))
            return step;
    return 0;
}

Zoom::Zoom(QWidget *window, QSize outer, std::function<void()> relayout, std::function<void()> refit)
    : QObject(window), m_window(window), m_outer(outer), m_relayout(std::move(relayout)), m_refit(std::move(refit))
{
    bindKeys();
}

QSize Zoom::outerSize(int step) const
{
    return scaled(m_outer, step);
}

bool Zoom::fits(int step) const
{
    if (step < 0 || step >= int(kZoomSteps.size()))
        return false;
    return step == 0 || inside(outerSize(step), usableArea(m_window).size());
}

int Zoom::startStep() const
{
    return quendrix::startStep(m_outer, usableArea(m_window).size());
}

bool Zoom::setStep(int step)
{
    if (!fits(step))
        return false;
    if (step != m_step) {
        m_step = step;
        m_relayout();
        m_refit();
    }
    return true;
}

// Ctrl with +, = (the plus key's place on many keyboards), -, 0, anywhere in
// the window; the keypad's keys match the same shortcuts. Ctrl+0 goes back
// to where the window started.
void Zoom::bindKeys()
{
    const std::pair<QKeyCombination, int> keys[] = {
        {Qt::CTRL | Qt::Key_Plus, +1}, {Qt::CTRL | Qt::Key_Equal, +1}, {Qt::CTRL | Qt::Key_Minus, -1}};
    for (const auto &[key, steps] : keys)
        connect(new QShortcut(QKeySequence(key), m_window), &QShortcut::activated, this,
                [this, steps = steps] { zoomBy(steps); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), m_window), &QShortcut::activated, this,
            [this] { zoomTo(startStep()); });
}

void Zoom::zoomBy(int steps)
{
    const int step = std::clamp(m_step + steps, 0, int(kZoomSteps.size()) - 1);
    if (step != m_step && setStep(step))
        announce(m_window, QStringLiteral("Zoom ") + percent(m_step));
    else
        sayStaying(steps);
}

void Zoom::zoomTo(int step)
{
    if (step != m_step && setStep(step))
        announce(m_window, QStringLiteral("Zoom ") + percent(m_step));
    else
        sayStaying(0);
}

// Past the last step that fits, or below the smallest, the zoom stays, and
// a screen reader hears why.
void Zoom::sayStaying(int steps)
{
    QString said = QStringLiteral("Zoom bleibt ") + percent(m_step);
    if (steps < 0)
        said += QStringLiteral(": kleiner geht nicht");
    else if (steps > 0)
        said += m_step == int(kZoomSteps.size()) - 1 ? QStringLiteral(": größer geht nicht")
                                                     : QStringLiteral(": größer passt nicht auf diesen Bildschirm");
    announce(m_window, said);
}

void Zoom::watchWheel(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets)
        w->installEventFilter(this);
}

// One step per notch.
bool Zoom::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    m_wheelTurn += wheel->angleDelta().y();
    while (std::abs(m_wheelTurn) >= 120) {
        const int notch = m_wheelTurn > 0 ? 1 : -1;
        m_wheelTurn -= notch * 120;
        zoomBy(notch);
    }
    return true;
}

} // namespace quendrix
