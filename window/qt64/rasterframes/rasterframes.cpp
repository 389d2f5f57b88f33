// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland buffer integration for a window that draws with the raster
// engine only. Qt 6.4 draws its own title bar (GNOME, Weston) only where a
// buffer integration says it may, and its usual one, wayland-egl, loads the
// OpenGL driver to say so: 40 MB and more in software, for a window that
// never draws with OpenGL. This one says yes and loads nothing; the window
// draws into shared memory as before.
#include <QtPlugin>

#include "qt64/rasterframes/qt64bufferintegration.h"

namespace quendrix {

class RasterFrames final : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
    void initialize(QtWaylandClient::QWaylandDisplay *) override {}
    bool supportsWindowDecoration() const override { return true; }

    // Only an OpenGL window would ask: Qt then reports that it has none.
    QtWaylandClient::QWaylandWindow *createEglWindow(QWindow *) override { return nullptr; }
    QPlatformOpenGLContext *createPlatformOpenGLContext(const QSurfaceFormat &, QPlatformOpenGLContext *) const override
    {
        return nullptr;
    }
};

class RasterFramesPlugin final : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3" FILE
                          "rasterframes.json")
public:
    QtWaylandClient::QWaylandClientBufferIntegration *create(const QString &, const QStringList &) override
    {
        return new RasterFrames;
    }
};

} // namespace quendrix

#include "rasterframes.moc"
