// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt64/sizeretold.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "qt64/clientfaults.h"

namespace quendrix {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

SizeRetold::SizeRetold(QWidget *window) : QObject(window), m_window(window) {}

void SizeRetold::sizeSet()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle)
        return;
    handle->removeEventFilter(this); // once, whichever time this is
    handle->installEventFilter(this);
    m_untold = handle->handle() && !handle->handle()->isExposed() && m_window->isVisible() && onWayland() &&
               qtWaylandHas(ClientFault::SizeToldOnlyWhenShown);
}

bool SizeRetold::eventFilter(QObject *watched, QEvent *event)
{
    if (m_untold && event->type() == QEvent::Expose && watched == m_window->windowHandle()) {
        if (const QPlatformWindow *platform = m_window->windowHandle()->handle(); platform && platform->isExposed()) {
            m_untold = false;
            QTimer::singleShot(0, this, [this] { tell(); });
        }
    }
    return false;
}

void SizeRetold::tell()
{
    QPlatformWindow *platform = m_window->windowHandle() ? m_window->windowHandle()->handle() : nullptr;
    if (!platform || !m_window->isVisible())
        return;
    platform->setGeometry(platform->geometry());
    // Qt hands the window the geometry back through its queue of the
    // platform's events: taken now, before a size asked for later could be
    // overtaken by it.
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    // The compositor takes the geometry with the window's next picture,
    // which nothing else may ask for: the window is drawn at its size.
    m_window->update();
}

bool sizeMayCreep(const QWidget *window)
{
    if (!onWayland() || !qtWaylandHas(ClientFault::SizeCreepsAtOwnScale))
        return false;
    const QWindow *handle = window->windowHandle();
    const QPlatformWindow *platform = handle ? handle->handle() : nullptr;
    if (!platform)
        return false;
    const qreal qtScale = handle->devicePixelRatio() / platform->devicePixelRatio();
    const QMargins frame = platform->frameMargins();
    for (const int side : {frame.left(), frame.top(), frame.right(), frame.bottom()})
        if (std::abs(side / qtScale - std::round(side / qtScale)) > 1e-6)
            return true;
    return false;
}

} // namespace quendrix
