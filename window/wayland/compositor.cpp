// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland/compositor.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QString>
#include <QVersionNumber>
#include <cstring>
#include <qpa/qplatformscreen.h>
#include <vector>
#include <wayland-client.h>

#include "buildconfig.h"
#include "wayland/clientfaults.h"
#include "wayland/serverframe.h"

namespace quendrix {

namespace {

constexpr char kIntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// The name of a buffer integration Qt does not have: it then loads none.
constexpr char kNoIntegration[] = "none";
// The program's own, for windows that draw with the raster engine alone.
constexpr char kRasterFrames[] = "quendrix-raster";
bool glAvoided = false;

struct Output {
    wl_output *proxy = nullptr;
    QSize mode; // as the panel is turned
    int scale = 1;
    int transform = WL_OUTPUT_TRANSFORM_NORMAL;
    QString make, model;
};

struct Answers {
    bool answered = false;
    bool drawsFrames = false;
    std::optional<QSize> frameSize;
    std::vector<Output> outputs;
    ProbeGlobals globals;
};

void onGeometry(void *data, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *make,
                const char *model, int32_t transform)
{
    auto *output = static_cast<Output *>(data);
    output->make = QString::fromUtf8(make);
    output->model = QString::fromUtf8(model);
    output->transform = transform;
}

void onMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output *>(data)->mode = QSize(width, height);
}

void onDone(void *, wl_output *) {}
void onText(void *, wl_output *, const char *) {} // name and description, from version 4

void onScale(void *data, wl_output *, int32_t factor)
{
    static_cast<Output *>(data)->scale = factor;
}

const wl_output_listener outputListener = {onGeometry, onMode, onDone, onScale, onText, onText};

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *answers = static_cast<Answers *>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        answers->drawsFrames = true;
        answers->globals.decorationManager = name;
    } else if (std::strcmp(interface, "wl_compositor") == 0) {
        answers->globals.compositor = name;
    } else if (std::strcmp(interface, "xdg_wm_base") == 0) {
        answers->globals.wmBase = name;
        answers->globals.wmBaseVersion = version;
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && version >= 2) { // 2 tells the scale
        Output output;
        output.proxy = static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        answers->outputs.push_back(output);
    }
}

void onGlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

// One look, on first use: the outputs and the offer to draw frames do not
// change while a lesson runs, and a second look would cost a round trip.
const Answers &answers()
{
    static const Answers asked = [] {
        Answers answers;
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return answers;
        wl_display *display = wl_display_connect(nullptr);
        if (!display)
            return answers;
        wl_registry *registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &registryListener, &answers);
        wl_display_roundtrip(display); // the globals; the outputs are bound
        answers.answered = true;
        for (Output &output : answers.outputs)
            wl_output_add_listener(output.proxy, &outputListener, &output);
        wl_display_roundtrip(display); // each output's geometry, mode and scale
        if (answers.drawsFrames)
            answers.frameSize = probeServerFrame(display, registry, answers.globals);
        for (Output &output : answers.outputs) {
            wl_output_destroy(output.proxy);
            output.proxy = nullptr;
        }
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return answers;
    }();
    return asked;
}

QSize turned(const Output &output)
{
    const bool sideways = output.transform % 2 == 1; // 90 and 270, flipped or not
    return sideways ? output.mode.transposed() : output.mode;
}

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

QRect compositorScreenGeometry(const QScreen *screen)
{
    const QRect geometry = screen->geometry();
    if (!qtWaylandHas(ClientFault::ScaledOutputTwiceItsSize))
        return geometry;
    // Compared in the platform's own pixels: QT_SCALE_FACTOR divides Qt's.
    const QSize told = screen->handle() ? screen->handle()->geometry().size() : geometry.size();
    const auto &outputs = answers().outputs;
    for (const Output &output : outputs) {
        const bool same =
            outputs.size() == 1 || (output.make == screen->manufacturer() && output.model == screen->model());
        if (same && output.scale > 1 && turned(output) == told)
            return QRect(geometry.topLeft(), geometry.size() / output.scale);
    }
    return geometry;
}

bool compositorDrawsFrames()
{
    return answers().drawsFrames;
}

std::optional<QSize> compositorFrameSize()
{
    return answers().frameSize;
}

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
