// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two classes of Qt 6.4's Wayland client that a buffer integration
// plugin derives from. Qt installs their headers for its own plugins only
// (Debian ships none), so they are declared here as libQt6WaylandClient 6.4
// exports them: the same virtual functions in the same order. Only built
// against Qt 6.4, and only loaded by a Qt 6.4 (wayland/compositor.cpp).
#pragma once

#include <QObject>
#include <QStringList>
#include <QtWaylandClient/qtwaylandclientglobal.h>

QT_BEGIN_NAMESPACE

class QWindow;
class QPlatformOpenGLContext;
class QSurfaceFormat;

namespace QtWaylandClient {

class QWaylandWindow;
class QWaylandDisplay;

class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegration {
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay *display) = 0;
    virtual bool isValid() const { return true; }
    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }
    virtual QWaylandWindow *createEglWindow(QWindow *window) = 0;
    virtual QPlatformOpenGLContext *createPlatformOpenGLContext(const QSurfaceFormat &format,
                                                                QPlatformOpenGLContext *share) const = 0;

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void *nativeResource(NativeResource) { return nullptr; }
    virtual void *nativeResourceForContext(NativeResource, QPlatformOpenGLContext *) { return nullptr; }
};

// Its meta-object is the library's: this header is not run through moc.
class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegrationPlugin : public QObject {
    Q_OBJECT

public:
    explicit QWaylandClientBufferIntegrationPlugin(QObject *parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration *create(const QString &key, const QStringList &parameters) = 0;
};

} // namespace QtWaylandClient

QT_END_NAMESPACE
