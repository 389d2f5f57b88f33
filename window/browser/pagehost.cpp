// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/pagehost.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "browser/pagefont.h"
#include "browser/webmirror.h"
#include "browser/webpage.h"

namespace quendrix::web {

PageHost::PageHost(QWidget *window) : Placement(window), m_onPage(onPage())
{
    // A narrower or zoomed browser window leaves the page less room, a wider
    // one more. The page keeps the last window's reactions: one whose window
    // is gone does nothing.
    onPageResized([host = QPointer(this)] {
        if (host)
            emit host->roomChanged();
    });
    onFontAdded([host = QPointer(this)] {
        if (host)
            emit host->facesAdded();
    });
}

void PageHost::windowBuilt()
{
    // The page draws the frame and the title.
    if (m_onPage)
        window()->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // A browser's screen reader hears the page, on it or not.
    new PageMirror(window());
}

// The window may grow as far as the page shows it whole.
QRect PageHost::room() const
{
    return m_onPage ? QRect(QPoint(0, 0), pageRoom()) : Placement::room();
}

QMarginsF PageHost::frame() const
{
    return m_onPage ? m_frame : Placement::frame();
}

// Qt in a browser shows a window filling the canvas; here the canvas follows
// the window instead.
void PageHost::beforeCreate()
{
    window()->setWindowState(window()->windowState() & ~Qt::WindowFullScreen);
}

// The page's frame keeps its size at every zoom, as a desktop's does.
void PageHost::expectFrame()
{
    if (!m_onPage) {
        Placement::expectFrame();
        return;
    }
    m_frame = pageFrame();
    connect(window()->screen(), &QScreen::geometryChanged, this, [this] { showOnPage(window(), m_client); });
}

void PageHost::afterFirstShow()
{
    if (!m_onPage)
        Placement::afterFirstShow();
}

void PageHost::placeAnew(const QSize &client)
{
    if (!m_onPage) {
        Placement::placeAnew(client);
        return;
    }
    m_client = client;
    showOnPage(window(), client);
}

void PageHost::refit(const QSize &client)
{
    if (!m_onPage) {
        Placement::refit(client);
        return;
    }
    m_client = client;
    if (window()->isVisible() && window()->windowHandle())
        showOnPage(window(), client);
}

bool PageHost::showsIcon() const
{
    return !m_onPage;
}

// A page has no desktop to go back to: it says so itself.
void PageHost::ended()
{
    pageEnded();
}

// A browser hands on the plus key as typed: with Shift where "+" is a
// shifted key (US layouts: Shift and "="), which a desktop's keyboard map
// would have matched to Ctrl and "+".
QList<QKeyCombination> PageHost::moreZoomInKeys() const
{
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, Qt::CTRL | Qt::SHIFT | Qt::Key_Equal};
}

// A browser's notch is not an eighth of a degree's 120 (Firefox gives 36):
// a turn that starts after a pause takes its step at once.
int PageHost::wheelTurned(int turnSoFar, int delta)
{
    const bool afterPause = !m_wheelPause.isValid() || m_wheelPause.elapsed() > 300;
    m_wheelPause.start();
    if (delta && afterPause)
        return delta > 0 ? 120 : -120;
    return turnSoFar + delta;
}

} // namespace quendrix::web
