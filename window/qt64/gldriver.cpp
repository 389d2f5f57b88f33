// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt64/gldriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include "buildconfig.h"
#include "qt64/clientfaults.h"
#include "wayland/compositor.h"

namespace quendrix {

namespace {

constexpr char kIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// The name of a buffer integration Qt does not have: it then loads none.
constexpr char kNoIntegration[] = "none";
// The program's own, for windows that draw with the raster engine alone.
constexpr char kRasterFrames[] = "quendrix-raster";
bool glAvoided = false;

// The folder of the program's plugins, where it holds the raster-only
// buffer integration and the Qt that runs is the one it was built for;
// empty otherwise.
QString rasterFramesPlugins()
{
#ifdef QUENDRIX_HAVE_RASTER_FRAMES
    const QVersionNumber qt = QLibraryInfo::version();
    if (qt.majorVersion() != QT_VERSION_MAJOR || qt.minorVersion() != QT_VERSION_MINOR)
        return {};
    const QString plugins =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/" QUENDRIX_PLUGIN_DIR_FROM_BIN));
    if (QDir(plugins).exists(QStringLiteral(QUENDRIX_RASTER_FRAMES_FILE)))
        return plugins;
#endif
    return {};
}

} // namespace

void avoidGlDriverWhereUnused()
{
    if (qEnvironmentVariableIsSet(kIntegrationVariable) || !QGuiApplication::platformName().startsWith("wayland") ||
        !qtWaylandHas(ClientFault::DriverLoadedForTitleBar))
        return;
    // Read by Qt when it first wants the integration, not before.
    if (compositorDrawsFrames()) {
        // No integration of that name, so none is loaded, and the frame is
        // the compositor's in any case.
        qputenv(kIntegrationVariable, kNoIntegration);
        glAvoided = true;
    } else if (const QString plugins = rasterFramesPlugins(); !plugins.isEmpty()) {
        // Qt draws the title bar, and nothing loads an OpenGL driver.
        QCoreApplication::addLibraryPath(plugins);
        qputenv(kIntegrationVariable, kRasterFrames);
    }
}

bool isUnusedGlNotice(const QString &message)
{
    return glAvoided && message.contains(QLatin1String("client buffer integration"));
}

} // namespace quendrix
