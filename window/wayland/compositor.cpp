// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland/compositor.h"

#include <QGuiApplication>
#include <QString>
#include <cstring>
#include <vector>
#include <wayland-client.h>

#include "wayland/serverframe.h"

namespace quendrix {

namespace {

// Asks the Wayland compositor about its outputs and frames over a connection opened for this alone
// and closed again. The first call of any of the three public functions makes answers() do the
// whole exchange; later calls read the kept result. onGlobal() notes what is offered and binds the
// outputs, the output handlers then fill in each Output, and probeServerFrame() measures the frame
// where frames are drawn. Off Wayland or without a connection the answers stay empty: no outputs,
// no frames, no size.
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
    // The strings belong to the event and are gone after it, so they are copied.
    output->make = QString::fromUtf8(make);
    output->model = QString::fromUtf8(model);
    output->transform = transform;
}

void onMode(void *data, wl_output *, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    // An output may list several modes; only the one in use counts.
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output *>(data)->mode = QSize(width, height);
}

// Nothing waits for this event: the second round trip in answers() marks the end of what the
// outputs tell.
void onDone(void *, wl_output *) {}
void onText(void *, wl_output *, const char *) {} // name and description, from version 4

void onScale(void *data, wl_output *, int32_t factor)
{
    static_cast<Output *>(data)->scale = factor;
}

// In the order of wl_output's events: geometry, mode, done, scale, name, description.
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
        // The listener is added later, in answers(): it is given the Output's address, which a
        // further push_back could change.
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
        // The proxies go before the connection they belong to; the texts and sizes already copied
        // stay.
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
    // The odd transforms are the quarter turns (1, 3, 5, 7): a mode of 1920x1080 with transform 1
    // becomes 1080x1920, while with transform 2, half a turn, it stays.
    const bool sideways = output.transform % 2 == 1; // 90 and 270, flipped or not
    return sideways ? output.mode.transposed() : output.mode;
}

} // namespace

std::vector<CompositorOutput> compositorOutputs()
{
    std::vector<CompositorOutput> told;
    for (const Output &output : answers().outputs)
        told.push_back({turned(output), output.scale, output.make, output.model});
    return told;
}

// Also false where the compositor could not be asked.
bool compositorDrawsFrames()
{
    return answers().drawsFrames;
}

std::optional<QSize> compositorFrameSize()
{
    return answers().frameSize;
}

} // namespace quendrix
