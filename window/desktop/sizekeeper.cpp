// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/sizekeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "qt64/sizeretold.h"

namespace quendrix {

namespace {

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool withinAPixel(const QSize &a, const QSize &b)
{
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

} // namespace

bool takenByTheDesktop(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

SizeKeeper::SizeKeeper(QWidget *window) : QObject(window), m_window(window), m_retold(new SizeRetold(window))
{
    m_window->installEventFilter(this);
}

void SizeKeeper::give(const QRect &client)
{
    // Before setGeometry: on Wayland the resize arrives within it.
    remember(client.size());
    m_askedPlace = client.topLeft();
    m_askedAt.start();
    m_askedAgain = false;
    m_movedBack = false;
    m_seen = m_window->size();
    m_creeping = false;
    // Insisting is answering one request again and again: the set-backs of
    // the sizes asked for before (a pupil stepping quickly, a busy machine
    // with its answers bunched up) do not count towards it.
    m_setBackAt.invalidate();
    m_window->setGeometry(client);
    m_retold->sizeSet();
}

bool SizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || !m_askedAt.isValid())
        return false;
    if (event->type() == QEvent::Resize)
        resized();
    else if (event->type() == QEvent::Move)
        moved();
    return false;
}

// A window manager or compositor busy with an earlier request (KWin on X11,
// compositing in software; Weston) can answer a resize with the size before
// it, a moment later: the window would keep the old size at the new zoom
// and cut the content off. Such a late answer is overruled, once, unless the
// window manager has maximized the window meanwhile (GNOME's does so by
// itself on a small screen); a resize by the user, later, stands.
//
// A Wayland compositor tells the window's size as it knows it whenever the
// window's state changes (GNOME's, at every change of focus, the first one
// within a second of showing it), and a size the window has asked for since
// may not have reached it yet: Qt takes the old size for a new one. That is
// the compositor's way, learnt from what it sends: a size the window had
// asked for before the last one is such an echo, whenever it comes, and is
// set back too; a user dragging the frame does not hit an earlier zoom
// step's size to the pixel.
//
// And where Qt's own scale factor leaves its frame with half pixels
// (QT_SCALE_FACTOR=2: a border of 3 pixels is 1.5), Qt 6.4 answers each
// configure that leaves the size to the window (GNOME's and Weston's
// compositors send one at every change of focus) with the size the window
// has, measured through the rounded frame (sizeMayCreep):
// a pixel larger each time, and several pixels where configures come faster
// than the window is set back (a busy machine). There a size that has crept
// away from the one asked for, a pixel at a time, is set back, whenever it
// comes, unless the compositor insists (a fourth time within a second);
// elsewhere, and with a Qt without the fault, such a size is the user's.
void SizeKeeper::resized()
{
    const QSize size = m_window->size(); // the event's may be older
    const QSize before = std::exchange(m_seen, size);
    if (size == m_asked || takenByTheDesktop(m_window)) {
        m_creeping = false;
        return;
    }
    const bool wayland = onWayland();
    const bool late = !m_askedAgain && m_askedAt.elapsed() < kLateAnswerMs;
    m_creeping = wayland && sizeMayCreep(m_window) &&
                 (withinAPixel(size, m_asked) || (m_creeping && withinAPixel(size, before)));
    const bool echo = wayland && m_askedBefore.contains(size);
    if (!m_setBackAt.isValid() || m_setBackAt.elapsed() > kInsistsMs) {
        m_setBackAt.start();
        m_setBacks = 0;
    }
    const bool insists = m_setBacks >= kSetBacks;
    if (late) {
        m_askedAgain = true;
        // A maximizing window manager sets the state just after the size.
        setBack(kStateSettlesMs);
    } else if ((m_creeping || echo) && !insists) {
        setBack(0);
    } else if (wayland) {
        remember(size); // the user's, from now on
        m_creeping = false;
    }
}

// The same for the place, on X11 (on Wayland the compositor's alone): a
// window manager that frames a window which is too tall with its frame moves
// it up to the work area's edge, and may do so after the window has asked
// for its place at its corrected size (mutter 48, which tells the frame only
// once it has framed the window); the place asked for is asked again, once,
// with the size asked for. The size the window has then may be a late answer
// itself, from a window manager that has not yet come to the last request
// (openbox, busy, re-fitting the window to new size hints): asked for with
// the place, it would be the window's size from then on.
void SizeKeeper::moved()
{
    const QPoint place = m_window->geometry().topLeft();
    if (m_movedBack || m_askedAt.elapsed() >= kLateAnswerMs || takenByTheDesktop(m_window) ||
        QGuiApplication::platformName() != QLatin1String("xcb") || (place - m_askedPlace).manhattanLength() <= 1)
        return;
    m_movedBack = true;
    QTimer::singleShot(kStateSettlesMs, this, [this] {
        if ((m_window->geometry().topLeft() - m_askedPlace).manhattanLength() > 1 && !takenByTheDesktop(m_window))
            m_window->setGeometry(QRect(m_askedPlace, m_asked));
    });
}

void SizeKeeper::remember(const QSize &size)
{
    if (m_asked.isValid() && size != m_asked) {
        m_askedBefore.removeAll(size);
        m_askedBefore.prepend(m_asked);
        m_askedBefore.resize(std::min<qsizetype>(m_askedBefore.size(), kSizesRemembered));
    }
    m_asked = size;
}

// Several set-backs asked for before the first is done are one.
void SizeKeeper::setBack(int afterMs)
{
    QTimer::singleShot(afterMs, this, [this] {
        if (m_window->size() == m_asked || takenByTheDesktop(m_window))
            return;
        ++m_setBacks;
        m_window->resize(m_asked);
    });
}

} // namespace quendrix
