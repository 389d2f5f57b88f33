// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <qpa/qplatformwindow.h>

#include "desktop/sizekeeper.h"
#include "qt64/caughtup.h"

#ifdef QUENDRIX_HAVE_WAYLAND
#include "qt64/screensize.h"
#include "wayland/compositor.h"
#include "wayland/windowgeometry.h"
#endif
#ifdef QUENDRIX_HAVE_XCB
#include "x11/x11frame.h"
#endif

namespace quendrix {

QRect usableArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    QRect area = screen->availableGeometry();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && area == screen->geometry()) {
#ifdef QUENDRIX_HAVE_WAYLAND
        area = screenGeometry(screen);
#endif
        area.setHeight(area.height() - kUnknownPanel);
    }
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

// The frame as the platform really adds it, in the window's pixels (Qt's
// own scale factor, not the compositor's, lies between the platform's and
// the window's). QWindow tells it in whole device-independent pixels; Qt's
// own frame on Wayland with Qt's scale factor at 2 has borders of three of
// the platform's pixels, 1.5 of the window's. Qt 6.4 sizes the surface from
// the rounded frame (two on each side), Qt 6.8 from the platform's pixels:
// there the platform window's unrounded frame is the real one. A shadow
// drawn around it is not part of the window to the compositor.
QMarginsF frameOf(QWindow *window)
{
    const QPlatformWindow *platform = window->handle();
    [[maybe_unused]] const qreal platformPixels =
        platform ? window->devicePixelRatio() / platform->devicePixelRatio() : 1;
    QMarginsF shadow;
#ifdef QUENDRIX_HAVE_WAYLAND
    shadow = QMarginsF(decorationShadow(window)) / platformPixels;
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (platform)
        return QMarginsF(platform->frameMargins()) / platformPixels - shadow;
#endif
    return QMarginsF(window->frameMargins()) - shadow;
}

#ifdef QUENDRIX_HAVE_WAYLAND
// The compositor's frame in the window's pixels (Qt's own scale factor
// divides the compositor's). Only its width and height are known: its
// borders are taken as even, the bottom one as wide as the sides.
QMarginsF serverFrame(const QWindow *window)
{
    const std::optional<QSize> size = compositorFrameSize();
    if (!size)
        return QMarginsF(0, kServerTitleBar, 0, 0);
    const QPlatformWindow *platform = window->handle();
    const qreal qtScale = platform ? window->devicePixelRatio() / platform->devicePixelRatio() : 1;
    const qreal side = size->width() / 2.0, bottom = std::min<qreal>(side, size->height());
    return QMarginsF(side, size->height() - bottom, side, bottom) / qtScale;
}
#endif

} // namespace

Placement::Placement(QWidget *window) : WindowHost(window), m_keeper(new SizeKeeper(window)) {}

QRect Placement::room() const
{
    return usableArea(window());
}

// On X11 the window manager is asked for its frame, and its answer comes
// as an event; some answer at once, before the window is mapped, others
// only once it is. Elsewhere Qt knows the frame (the system's on Windows).
void Placement::expectFrame()
{
    QWindow *handle = window()->windowHandle();
    m_frame = frameOf(handle);
#ifdef QUENDRIX_HAVE_WAYLAND
    // A compositor that draws the frame (KWin) does not tell how large it
    // is, and Qt counts none: it is learnt from the compositor, or else a
    // title bar is assumed.
    if (m_frame.isNull() && compositorDrawsFrames())
        m_frame = serverFrame(handle);
#endif
#ifdef QUENDRIX_HAVE_XCB
    if (const auto frame = frameExtents(handle))
        m_frame = *frame;
    watchFrameExtents(handle, this, [this](const QMarginsF &frame) { frameKnown(frame); });
    m_askedX11 = requestFrameExtents(handle);
    // A window manager that cannot be asked (KWin) tells the frame only once
    // the window is mapped. Sized for no frame at all, a window that just
    // fits the screen would be too tall, and KWin maximizes such a window:
    // until the frame is known, a title bar is assumed.
    if (!m_askedX11 && m_frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        m_frame = QMarginsF(0, kUnknownTitleBar / handle->devicePixelRatio(), 0, 0);
#endif
}

// Qt's own frame on Wayland is known only once the window is shown, but
// still before its first picture.
void Placement::afterFirstShow()
{
    if (m_askedX11)
        return;
    const QMarginsF frame = frameOf(window()->windowHandle());
    if (!frame.isNull())
        frameKnown(frame);
}

// The first frame told that differs from the one the window was placed in
// has the window placed once more (placeAnew), by those who size it by the
// frame; later ones are only remembered for the next refit. A frame told the
// same does not count: a window manager may answer the request with no frame
// before it has framed the window, and tell the frame a moment later
// (mutter 48).
void Placement::frameKnown(const QMarginsF &frame)
{
    const bool differs = frame != m_frame;
    m_frame = frame;
    if (m_corrected || !differs)
        return;
    m_corrected = true;
    emit frameCorrected();
}

void Placement::placeAnew(const QSize &client)
{
    m_client = client;
    placeCentred();
}

QSize Placement::outerSize() const
{
    const QSizeF frame(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
    return (QSizeF(m_client) + frame).toSize();
}

// The client at its size, where the frame of `outer` leaves it.
QRect Placement::clientOf(const QRect &outer) const
{
    return QRect(clientArea(outer, m_frame).topLeft(), m_client);
}

void Placement::placeCentred()
{
    const QRect area = usableArea(window());
    setClientGeometry(
        nudgedInside(clientOf(placedOuter(outerSize(), area)), m_frame, area, window()->devicePixelRatio()));
}

void Placement::refit(const QSize &client)
{
    m_client = client;
    if (!window()->isVisible() || !window()->windowHandle())
        return; // placed as a whole when first shown
    const QRect area = usableArea(window());
    const QSize before = window()->frameGeometry().size();
    const QRect outer(window()->frameGeometry().topLeft(), outerSize());
    setClientGeometry(nudgedInside(clientOf(keptInside(outer, area)), m_frame, area, window()->devicePixelRatio()));
    // A Wayland client cannot move its window, and some compositors (Weston)
    // leave a grown window where it was, running past the output's edge;
    // shown anew, it is placed anew, where it fits. Not where the compositor
    // has not answered for the last picture in time: it then stays where it is.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !m_reshowing &&
        (outer.width() > before.width() || outer.height() > before.height())) {
        m_reshowing = true;
        whenCompositorCaughtUp(window()->windowHandle(), this, [this](bool caughtUp) {
            m_reshowing = false;
            if (!caughtUp || !window()->isVisible())
                return;
            window()->hide();
            window()->show();
        });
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
    QWindow *handle = window()->windowHandle();
    if (handle && QGuiApplication::platformName() == QLatin1String("xcb")) { // the only one with such hints
        handle->setMinimumSize(QSize(1, 1));
        handle->setBaseSize(client.size());
    }
    m_keeper->give(client);
}

} // namespace quendrix
