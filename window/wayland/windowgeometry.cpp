// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland/windowgeometry.h"

#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <dlfcn.h>
#include <qpa/qplatformwindow.h>
#include <utility>

namespace quendrix {

namespace {

// A Qt whose Wayland client is not as it was verified to be (docs/building.md,
// ties to Qt's private parts): the shadow counts as none, and it is said once.
void cannotCount(const char *why)
{
    static bool said = false;
    if (std::exchange(said, true))
        return;
    qInfo("quendrix: the shadow around Qt %s's own window frame is not counted, as %s", qVersion(), why);
}

// Qt's Wayland window has the geometry it tells the compositor, in its
// surface's coordinates, as a member of its own (QtWaylandClient::
// QWaylandWindow::windowContentGeometry, in Qt 6.4 and 6.8 alike); Qt ships
// no header for it, so it is looked up by its exported name and called on
// the window object, of which the platform window is a base.
using ContentGeometry = QRect (*)(const void *waylandWindow);

ContentGeometry contentGeometry()
{
    static const ContentGeometry found = [] {
        // Loaded by the platform plugin, privately: asked for by its name.
        void *client = dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD);
        const auto geometry = client ? reinterpret_cast<ContentGeometry>(dlsym(
                                           client, "_ZNK15QtWaylandClient14QWaylandWindow21windowContentGeometryEv"))
                                     : nullptr;
        if (client && !geometry)
            cannotCount("it has no QWaylandWindow::windowContentGeometry");
        return geometry;
    }();
    return found;
}

} // namespace

QMargins decorationShadow(const QWindow *window)
{
    const QPlatformWindow *platform = window ? window->handle() : nullptr;
    if (!platform || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !contentGeometry())
        return {};
    // The most derived object: Qt's Wayland window (or its raster kind,
    // which adds no base before it).
    const void *waylandWindow = dynamic_cast<const void *>(platform);
    const QRect content = contentGeometry()(waylandWindow);
    const QSize surface = platform->geometry().marginsAdded(platform->frameMargins()).size();
    if (content.isEmpty())
        return {}; // not told yet
    if (content.right() >= surface.width() || content.bottom() >= surface.height()) {
        cannotCount("its window tells a geometry outside its surface");
        return {}; // not the window this was written for
    }
    return QMargins(content.left(), content.top(), surface.width() - 1 - content.right(),
                    surface.height() - 1 - content.bottom());
}

} // namespace quendrix
