// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <qpa/qplatformwindow.h>

#ifdef QUENDRIX_HAVE_XCB
#include "x11/x11frame.h"
#endif
#ifdef Q_OS_WASM
#include "browser/webpage.h"
#include "design/formlayout.h"
#endif

namespace quendrix {

QRect usableArea(const QWidget *window)
{
#ifdef Q_OS_WASM
    // In a browser the screen is the page's canvas, which takes the window's
    // size; the window may grow as far as the page shows it whole.
    if (web::onPage())
        return QRect(QPoint(0, 0), web::pageRoom());
#endif
    const QScreen *screen = window->screen();
    QRect area = screen->availableGeometry();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && area == screen->geometry())
        area.setHeight(area.height() - kUnknownPanel);
    return area;
}

QRect placedOuter(const QSize &outer, const QRect &workArea)
{
    QRect placed({0, 0}, outer);
    placed.moveCenter(workArea.center());
    return keptInside(placed, workArea);
}

QRect keptInside(QRect outer, const QRect &workArea)
{
    // Right and bottom first, so that left and top win where it cannot fit.
    if (outer.right() > workArea.right())
        outer.moveRight(workArea.right());
    if (outer.bottom() > workArea.bottom())
        outer.moveBottom(workArea.bottom());
    if (outer.left() < workArea.left())
        outer.moveLeft(workArea.left());
    if (outer.top() < workArea.top())
        outer.moveTop(workArea.top());
    return outer;
}

QRect clientArea(const QRect &outer, const QMarginsF &frame)
{
    return QRectF(outer).marginsRemoved(frame).toRect();
}

QRect nudgedInside(QRect client, const QMarginsF &frame, const QRect &area, qreal dpr)
{
    // Device pixels as Qt rounds them: the position and the size each on its own.
    auto device = [dpr](int x) { return std::lround(x * dpr); };
    auto left = [&] { return device(client.x()) - std::lround(frame.left() * dpr); };
    auto top = [&] { return device(client.y()) - std::lround(frame.top() * dpr); };
    auto right = [&] { return device(client.x()) + device(client.width()) + std::lround(frame.right() * dpr); };
    auto bottom = [&] { return device(client.y()) + device(client.height()) + std::lround(frame.bottom() * dpr); };
    // The area itself came from device pixels rounded to the nearest whole
    // one (1060 at 1.5 is 706.67, so 707): its edges are taken inwards.
    const long areaLeft = std::lround(std::ceil(area.x() * dpr)), areaTop = std::lround(std::ceil(area.y() * dpr));
    const long areaRight = std::lround(std::floor((area.x() + area.width()) * dpr));
    const long areaBottom = std::lround(std::floor((area.y() + area.height()) * dpr));
    for (int i = 0; i < 4 && right() > areaRight; ++i)
        client.translate(-1, 0);
    for (int i = 0; i < 4 && bottom() > areaBottom; ++i)
        client.translate(0, -1);
    for (int i = 0; i < 4 && left() < areaLeft; ++i)
        client.translate(1, 0);
    for (int i = 0; i < 4 && top() < areaTop; ++i)
        client.translate(0, 1);
    return client;
}

namespace {

// The frame as the platform really adds it. QWindow tells it in whole
// device-independent pixels; Qt's own frame on Wayland at scale 2 has
// borders of three device pixels, 1.5 of its own. Qt 6.4 sizes the surface
// from the rounded frame (two on each side), Qt 6.8 from the device pixels:
// there the platform window's unrounded frame is the real one.
QMarginsF frameOf(QWindow *window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (const QPlatformWindow *platform = window->handle())
        return QMarginsF(platform->frameMargins()) / window->devicePixelRatio();
#endif
    return QMarginsF(window->frameMargins());
}

} // namespace

Placement::Placement(QWidget *window, std::function<QSize()> outerSize)
    : QObject(window), m_window(window), m_outerSize(std::move(outerSize))
{}

// On X11 the window manager is asked for its frame, and its answer comes
// as an event; some answer at once, before the window is mapped, others
// only once it is. Elsewhere Qt knows the frame (the system's on Windows).
void Placement::beforeFirstShow()
{
#ifdef Q_OS_WASM
    // The page draws the frame, and centres the canvas with the window on it.
    if (web::onPage()) {
        m_frame = web::pageFrame();
        connect(m_window->screen(), &QScreen::geometryChanged, this, [this] { placeCentred(); });
        placeCentred();
        return;
    }
#endif
    QWindow *handle = m_window->windowHandle();
    m_frame = frameOf(handle);
#ifdef QUENDRIX_HAVE_XCB
    if (const auto frame = frameExtents(handle))
        m_frame = *frame;
    watchFrameExtents(handle, this, [this](const QMarginsF &frame) { frameKnown(frame); });
    m_askedX11 = requestFrameExtents(handle);
#endif
    placeCentred();
}

// Qt's own frame on Wayland is known only once the window is shown, but
// still before its first picture.
void Placement::afterFirstShow()
{
    if (m_askedX11)
        return;
    const QMarginsF frame = frameOf(m_window->windowHandle());
    if (!frame.isNull())
        frameKnown(frame);
}

// The first real frame places the window once more where it differs from
// the one expected; later ones are only remembered for the next refit.
void Placement::frameKnown(const QMarginsF &frame)
{
    const bool differs = frame != m_frame;
    m_frame = frame;
    if (m_corrected)
        return;
    m_corrected = true;
    if (differs)
        placeCentred();
}

#ifdef Q_OS_WASM
// The page's frame keeps its size at every zoom, so the client is the
// design's client, zoomed, rather than the zoomed window less the frame:
// at 50 % that would cut off the bottom row.
QSize Placement::pageClient() const
{
    const double factor = double(m_outerSize().width()) / kWindowOuterSize.width();
    const QSize design = clientArea(QRect(QPoint(0, 0), kWindowOuterSize), m_frame).size();
    return QSize(qRound(design.width() * factor), qRound(design.height() * factor));
}
#endif

void Placement::placeCentred()
{
#ifdef Q_OS_WASM
    if (web::onPage()) {
        web::showOnPage(m_window, pageClient());
        return;
    }
#endif
    const QRect area = usableArea(m_window);
    setClientGeometry(nudgedInside(clientArea(placedOuter(m_outerSize(), area), m_frame), m_frame, area,
                                   m_window->devicePixelRatio()));
}

void Placement::refit()
{
    if (!m_window->isVisible() || !m_window->windowHandle())
        return; // placed as a whole when first shown
#ifdef Q_OS_WASM
    if (web::onPage()) {
        placeCentred();
        return;
    }
#endif
    const QRect area = usableArea(m_window);
    const QSize before = m_window->frameGeometry().size();
    const QRect outer(m_window->frameGeometry().topLeft(), m_outerSize());
    setClientGeometry(
        nudgedInside(clientArea(keptInside(outer, area), m_frame), m_frame, area, m_window->devicePixelRatio()));
    // A Wayland client cannot move its window, and some compositors (Weston)
    // leave a grown window where it was, running past the output's edge;
    // shown anew, it is placed anew, where it fits.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        (outer.width() > before.width() || outer.height() > before.height())) {
        m_window->hide();
        m_window->show();
    }
}

// Scaled by a fractional factor, Qt hands X11 a resize increment of one
// device-independent pixel rounded to device pixels (2 at 1.5) and, from an
// unset base size, a negative base (-2 at 1.5): fluxbox then rounds every
// size to that progression, or grows the window without end. With the base
// at the size asked for, that size is on the progression whatever the
// increment; the minimum of one pixel keeps the base from becoming the
// smallest size a user can resize to.
void Placement::setClientGeometry(const QRect &client)
{
    QWindow *handle = m_window->windowHandle();
    if (handle && QGuiApplication::platformName() == QLatin1String("xcb")) { // the only one with such hints
        handle->setMinimumSize(QSize(1, 1));
        handle->setBaseSize(client.size());
    }
    m_window->setGeometry(client);
}

} // namespace quendrix
