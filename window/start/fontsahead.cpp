// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/fontsahead.h"

#include <system_error>

#ifdef QUENDRIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef QUENDRIX_HAVE_XCB
#include <QtGui/private/qtx11extras_p.h>
#endif

namespace quendrix {

namespace {
// A launcher's word that it started the program, for the desktop's busy
// cursor and for giving the new window the focus.
constexpr char kStartupId[] = "DESKTOP_STARTUP_ID";
} // namespace

FontsAhead::FontsAhead()
{
#ifdef QUENDRIX_HAVE_FONTCONFIG
    // Qt's X11 platform takes the launcher's startup id out of the
    // environment while it connects (and GTK, where Qt's GTK theme loads
    // it). Fontconfig reads the environment on its thread meanwhile, and a
    // variable taken out under a reader can make it miss another, HOME
    // say. So the id is taken out before the thread starts, and handed to
    // Qt once the thread is done.
    if (qEnvironmentVariableIsSet(kStartupId)) {
        m_startupId = qgetenv(kStartupId);
        m_tookStartupId = true;
        qunsetenv(kStartupId);
    }
#ifdef __GLIBC__
    // One heap for all threads. A thread's first allocation would otherwise
    // open a heap of its own, and what fontconfig frees after reading its
    // settings would stay there, of no use to the window: about a fifth of
    // a megabyte for as long as the program runs. Qt's own threads (the
    // display's, D-Bus's) allocate little and seldom.
    mallopt(M_ARENA_MAX, 1);
#endif
    try {
        m_setUp = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt sets fontconfig up itself, as ever.
    }
#endif
}

FontsAhead::~FontsAhead()
{
    join();
}

void FontsAhead::join()
{
    if (m_setUp.joinable())
        m_setUp.join();
    if (!m_tookStartupId)
        return;
    m_tookStartupId = false;
#ifdef QUENDRIX_HAVE_XCB
    // Qt sends it when the first window shows, as with the id it reads.
    if (QX11Info::isPlatformX11()) {
        QX11Info::setNextStartupId(m_startupId);
        return;
    }
#endif
    qputenv(kStartupId, m_startupId);
}

} // namespace quendrix
