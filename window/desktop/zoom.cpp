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
#include "design/texts.h"

namespace quendrix {

namespace {

QString percent(int step)
{
    return QString::number(std::lround(kZoomSteps[step] * 100)) + QStringLiteral(" %");
}

} // namespace

QSize zoomedClient(const QSize &designOuter, const QMarginsF &frame, double zoom)
{
    const QSizeF frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return ((QSizeF(designOuter) - frameSize) * zoom).toSize();
}

QSize zoomedOuter(const QSize &designOuter, const QMarginsF &frame, double zoom)
{
    const QSizeF frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return (QSizeF(zoomedClient(designOuter, frame, zoom)) + frameSize).toSize();
}

bool fitsIn(const QSize &client, const QMarginsF &frame, const QSize &area, qreal dpr)
{
    auto device = [dpr](qreal x) { return std::lround(x * dpr); };
    const long width = device(client.width()) + device(frame.left()) + device(frame.right());
    const long height = device(client.height()) + device(frame.top()) + device(frame.bottom());
    // The area came from whole device pixels, rounded: its own are fewer.
    return width <= std::lround(std::floor(area.width() * dpr + 1e-9)) &&
           height <= std::lround(std::floor(area.height() * dpr + 1e-9));
}

int startStep(const QSize &outer, const QMarginsF &frame, const QSize &area, qreal dpr)
{
    for (int step = kDesignStep; step > 0; --step)
        if (fitsIn(zoomedClient(outer, frame, kZoomSteps[step]), frame, area, dpr))
            return step;
    return 0;
}

Zoom::Zoom(QWidget *window, WindowHost &host, QSize outer, std::function<void()> relayout)
    : QObject(window), m_window(window), m_host(host), m_outer(outer), m_relayout(std::move(relayout))
{
    bindKeys();
    connect(&m_host, &WindowHost::roomChanged, this, &Zoom::followRoom);
    connect(&m_host, &WindowHost::frameCorrected, this, &Zoom::frameCorrected);
}

QSize Zoom::outerSize(int step) const
{
    return zoomedOuter(m_outer, m_host.frame(), kZoomSteps[step]);
}

QSize Zoom::clientSize() const
{
    return zoomedClient(m_outer, m_host.frame(), factor());
}

bool Zoom::fits(int step) const
{
    if (step < 0 || step >= int(kZoomSteps.size()))
        return false;
    return step == 0 || fitsIn(zoomedClient(m_outer, m_host.frame(), kZoomSteps[step]), m_host.frame(),
                               m_host.room().size(), m_window->devicePixelRatio());
}

int Zoom::startStep() const
{
    return quendrix::startStep(m_outer, m_host.frame(), m_host.room().size(), m_window->devicePixelRatio());
}

void Zoom::followRoom()
{
    int step = m_chosen;
    while (step > 0 && !fits(step))
        --step;
    if (step != m_step) {
        m_step = step;
        m_relayout();
    }
    m_host.refit(clientSize());
}

// The step the window starts at depends on the frame around it, which some
// desktops tell only once the window is shown.
void Zoom::frameCorrected()
{
    setStep(startStep());
    m_host.placeAnew(clientSize());
}

bool Zoom::setStep(int step)
{
    if (!fits(step))
        return false;
    if (step != m_step) {
        m_step = step;
        m_relayout();
        m_host.refit(clientSize());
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
    for (const QKeyCombination key : m_host.moreZoomInKeys())
        connect(new QShortcut(QKeySequence(key), m_window), &QShortcut::activated, this, [this] { zoomBy(+1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), m_window), &QShortcut::activated, this, [this] {
        zoomTo(startStep());
        m_chosen = kDesignStep;
    });
}

void Zoom::zoomBy(int steps)
{
    const int step = std::clamp(m_step + steps, 0, int(kZoomSteps.size()) - 1);
    if (step != m_step && setStep(step)) {
        m_chosen = m_step;
        //: Said after a zoom step. %1: the new zoom ("125 %").
        announce(m_window, ScreenReader::tr("Zoom %1").arg(percent(m_step)));
    } else
        sayStaying(steps);
}

void Zoom::zoomTo(int step)
{
    if (step != m_step && setStep(step))
        //: Said after a zoom step. %1: the new zoom ("125 %").
        announce(m_window, ScreenReader::tr("Zoom %1").arg(percent(m_step)));
    else
        sayStaying(0);
}

// Past the last step that fits, or below the smallest, the zoom stays, and
// a screen reader hears why.
void Zoom::sayStaying(int steps)
{
    //: Said when the zoom stays as it is. %1: the zoom ("100 %").
    QString said = ScreenReader::tr("Zoom bleibt %1");
    if (steps < 0) {
        //: Said when the zoom cannot go smaller. %1: the zoom it stays at ("50 %").
        said = ScreenReader::tr("Zoom bleibt %1: kleiner geht nicht");
    } else if (steps > 0 && m_step == int(kZoomSteps.size()) - 1) {
        //: Said when the zoom cannot go larger. %1: the zoom it stays at ("300 %").
        said = ScreenReader::tr("Zoom bleibt %1: größer geht nicht");
    } else if (steps > 0) {
        //: Said when the next zoom step would not fit the screen. %1: the zoom it stays at.
        said = ScreenReader::tr("Zoom bleibt %1: größer passt nicht auf diesen Bildschirm");
    }
    announce(m_window, said.arg(percent(m_step)));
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
    m_wheelTurn = m_host.wheelTurned(m_wheelTurn, wheel->angleDelta().y());
    while (std::abs(m_wheelTurn) >= 120) {
        const int notch = m_wheelTurn > 0 ? 1 : -1;
        m_wheelTurn -= notch * 120;
        zoomBy(notch);
    }
    return true;
}

} // namespace quendrix
