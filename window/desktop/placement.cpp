// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/placement.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <qpa/qplatformwindow.h>

#include "desktop/caughtup.h"

#ifdef QUENDRIX_HAVE_WAYLAND
#include "wayland/compositor.h"
#endif
#ifdef QUENDRIX_HAVE_XCB
#include "x11/x11frame.h"
#endif
#ifdef Q_OS_WASM
#include "browser/webpage.h"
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
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && area == screen->geometry()) {
#ifdef QUENDRIX_HAVE_WAYLAND
        area = compositorScreenGeometry(screen);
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

// Maximized, full screen or minimized: its size is then the desktop's.
bool takenByTheDesktop(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

} // namespace

Placement::Placement(QWidget *window, std::function<QSize()> clientSize)
    : QObject(window), m_window(window), m_clientSize(std::move(clientSize))
{
    m_window->installEventFilter(this);
}

// On X11 the window manager is asked for its frame, and its answer comes
// as an event; some answer at once, before the window is mapped, others
// only once it is. Elsewhere Qt knows the frame (the system's on Windows).
void Placement::expectFrame()
{
#ifdef Q_OS_WASM
    // The page draws the frame, and centres the canvas with the window on it.
    if (web::onPage()) {
        m_frame = web::pageFrame();
        connect(m_window->screen(), &QScreen::geometryChanged, this, [this] { placeCentred(); });
        return;
    }
#endif
    QWindow *handle = m_window->windowHandle();
    m_frame = frameOf(handle);
    handle->installEventFilter(this);
#ifdef QUENDRIX_HAVE_WAYLAND
    // A compositor that draws the frame (KWin) does not say how large it is,
    // and Qt counts none: a title bar is assumed, in the compositor's pixels.
    if (m_frame.isNull() && compositorDrawsFrames())
        m_frame = QMarginsF(0, kServerTitleBar, 0, 0);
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

void Placement::beforeFirstShow()
{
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
// the one expected, after those who size the window by it have heard of it;
// later ones are only remembered for the next refit.
void Placement::frameKnown(const QMarginsF &frame)
{
    const bool differs = frame != m_frame;
    m_frame = frame;
    if (m_corrected)
        return;
    m_corrected = true;
    if (!differs)
        return;
    emit frameCorrected();
    placeCentred();
}

#ifdef Q_OS_WASM
// The page's frame keeps its size at every zoom, as a desktop's does: the
// client is what the outer size leaves inside it.
QSize Placement::pageClient() const
{
    return m_clientSize();
}
#endif

QSize Placement::outerSize() const
{
    const QSizeF frame(m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom());
    return (QSizeF(m_clientSize()) + frame).toSize();
}

// The client at its size, where the frame of `outer` leaves it.
QRect Placement::clientOf(const QRect &outer) const
{
    return QRect(clientArea(outer, m_frame).topLeft(), m_clientSize());
}

void Placement::placeCentred()
{
#ifdef Q_OS_WASM
    if (web::onPage()) {
        web::showOnPage(m_window, pageClient());
        return;
    }
#endif
    const QRect area = usableArea(m_window);
    setClientGeometry(
        nudgedInside(clientOf(placedOuter(outerSize(), area)), m_frame, area, m_window->devicePixelRatio()));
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
    const QRect outer(m_window->frameGeometry().topLeft(), outerSize());
    setClientGeometry(nudgedInside(clientOf(keptInside(outer, area)), m_frame, area, m_window->devicePixelRatio()));
    // A Wayland client cannot move its window, and some compositors (Weston)
    // leave a grown window where it was, running past the output's edge;
    // shown anew, it is placed anew, where it fits.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !m_reshowing &&
        (outer.width() > before.width() || outer.height() > before.height())) {
        m_reshowing = true;
        whenCompositorCaughtUp(m_window->windowHandle(), this, [this] {
            m_reshowing = false;
            if (!m_window->isVisible())
                return;
            m_window->hide();
            m_window->show();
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
    QWindow *handle = m_window->windowHandle();
    if (handle && QGuiApplication::platformName() == QLatin1String("xcb")) { // the only one with such hints
        handle->setMinimumSize(QSize(1, 1));
        handle->setBaseSize(client.size());
    }
    // Before setGeometry: on Wayland the resize arrives within it.
    m_asked = client.size();
    m_askedAt.start();
    m_askedAgain = false;
    m_window->setGeometry(client);
    tellSizeWhenExposed();
}

// Qt 6.4 on Wayland tells the compositor the window's new size (the xdg
// window geometry) only while it counts the window as exposed, and it counts
// a window as hidden while the compositor is late with the call-back for its
// last picture (100 ms; a busy GNOME Shell takes half a second). A size set
// then reaches the buffer but not the compositor's idea of the window, which
// keeps the size before, and nothing tells it later. So it is told again as
// soon as the window is exposed once more (later Qt tells it at once, and
// hears the same size twice).
void Placement::tellSizeWhenExposed()
{
    const QWindow *handle = m_window->windowHandle();
    m_untold = handle && handle->handle() && !handle->handle()->isExposed() && m_window->isVisible() &&
               QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A window manager or compositor busy with an earlier request (KWin on X11,
// compositing in software; Weston) can answer a resize with the size before
// it, a moment later: the window would keep the old size at the new zoom
// and cut the content off. Such a late answer is overruled, once, unless the
// window manager has maximized the window meanwhile (GNOME's does so by
// itself on a small screen); a resize by the user, later, stands.
//
// And Qt 6.4 on Wayland, where its own scale factor leaves its frame with
// half pixels (QT_SCALE_FACTOR=2: a border of 3 pixels is 1.5), answers
// each configure that leaves the size to the window (GNOME's compositor
// sends one at every change of focus) with the size the window has,
// measured through the rounded frame: a pixel larger each time. There a
// size a pixel off the one asked for is set back, whenever it comes, unless
// the compositor insists (a fourth time within a second).
bool Placement::eventFilter(QObject *watched, QEvent *event)
{
    if (m_untold && event->type() == QEvent::Expose && watched == m_window->windowHandle()) {
        QPlatformWindow *platform = m_window->windowHandle()->handle();
        if (platform && platform->isExposed()) {
            m_untold = false;
            platform->setGeometry(platform->geometry()); // tells the compositor now
        }
        return false;
    }
    if (watched != m_window || event->type() != QEvent::Resize || !m_askedAt.isValid())
        return false;
    const QSize size = static_cast<QResizeEvent *>(event)->size();
    if (size == m_asked || takenByTheDesktop(m_window))
        return false;
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const bool late = !m_askedAgain && m_askedAt.elapsed() < kLateAnswerMs;
    const bool pixelOff =
        wayland && std::abs(size.width() - m_asked.width()) <= 1 && std::abs(size.height() - m_asked.height()) <= 1;
    if (!m_setBackAt.isValid() || m_setBackAt.elapsed() > kInsistsMs) {
        m_setBackAt.start();
        m_setBacks = 0;
    }
    const bool insists = m_setBacks >= kSetBacks;
    if (late) {
        m_askedAgain = true;
        // A maximizing window manager sets the state just after the size.
        setBack(kStateSettlesMs);
    } else if (pixelOff && !insists) {
        ++m_setBacks;
        setBack(0);
    } else if (wayland) {
        m_asked = size; // the user's, from now on
    }
    return false;
}

void Placement::setBack(int afterMs)
{
    QTimer::singleShot(afterMs, this, [this] {
        if (m_window->size() != m_asked && !takenByTheDesktop(m_window))
            m_window->resize(m_asked);
    });
}

} // namespace quendrix
