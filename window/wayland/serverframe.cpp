// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland/serverframe.h"

#include <array>
#include <wayland-client.h>

#include "xdg-decoration-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace quendrix {

namespace {

// The first version of xdg-shell with configure bounds; later ones add
// events this probe does not listen to.
constexpr std::uint32_t kBoundsVersion = 4;
// A compositor answers the first commit with one configure; a few round
// trips more allow for one that sends it late, without waiting for ever.
constexpr int kRoundTrips = 4;

struct Probe {
    wl_surface *surface = nullptr;
    xdg_surface *xdgSurface = nullptr;
    xdg_toplevel *toplevel = nullptr;
    zxdg_toplevel_decoration_v1 *decoration = nullptr;
    QSize bounds;
    std::uint32_t mode = 0;
    bool configured = false;
};

void onToplevelConfigure(void *, xdg_toplevel *, int32_t, int32_t, wl_array *) {}
void onToplevelClose(void *, xdg_toplevel *) {}
void onBounds(void *data, xdg_toplevel *, int32_t width, int32_t height)
{
    static_cast<Probe *>(data)->bounds = QSize(width, height);
}
void onCapabilities(void *, xdg_toplevel *, wl_array *) {} // from version 5 on: never sent here
const xdg_toplevel_listener toplevelListener = {.configure = onToplevelConfigure,
                                                .close = onToplevelClose,
                                                .configure_bounds = onBounds,
                                                .wm_capabilities = onCapabilities};

void onSurfaceConfigure(void *data, xdg_surface *surface, uint32_t serial)
{
    static_cast<Probe *>(data)->configured = true;
    xdg_surface_ack_configure(surface, serial);
}
const xdg_surface_listener surfaceListener = {.configure = onSurfaceConfigure};

void onDecorationMode(void *data, zxdg_toplevel_decoration_v1 *, uint32_t mode)
{
    static_cast<Probe *>(data)->mode = mode;
}
const zxdg_toplevel_decoration_v1_listener decorationListener = {.configure = onDecorationMode};

void onPing(void *, xdg_wm_base *base, uint32_t serial)
{
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener wmBaseListener = {.ping = onPing};

// A toplevel that asks for `mode` and is committed without a picture: the
// compositor configures it but never shows it.
void open(Probe &probe, wl_compositor *compositor, xdg_wm_base *base, zxdg_decoration_manager_v1 *manager,
          std::uint32_t mode)
{
    probe.surface = wl_compositor_create_surface(compositor);
    probe.xdgSurface = xdg_wm_base_get_xdg_surface(base, probe.surface);
    xdg_surface_add_listener(probe.xdgSurface, &surfaceListener, &probe);
    probe.toplevel = xdg_surface_get_toplevel(probe.xdgSurface);
    xdg_toplevel_add_listener(probe.toplevel, &toplevelListener, &probe);
    probe.decoration = zxdg_decoration_manager_v1_get_toplevel_decoration(manager, probe.toplevel);
    zxdg_toplevel_decoration_v1_add_listener(probe.decoration, &decorationListener, &probe);
    zxdg_toplevel_decoration_v1_set_mode(probe.decoration, mode);
    wl_surface_commit(probe.surface);
}

void close(Probe &probe)
{
    zxdg_toplevel_decoration_v1_destroy(probe.decoration);
    xdg_toplevel_destroy(probe.toplevel);
    xdg_surface_destroy(probe.xdgSurface);
    wl_surface_destroy(probe.surface);
}

} // namespace

std::optional<QSize> probeServerFrame(wl_display *display, wl_registry *registry, const ProbeGlobals &globals)
{
    if (!globals.compositor || !globals.decorationManager || globals.wmBaseVersion < kBoundsVersion)
        return std::nullopt;
    auto *compositor =
        static_cast<wl_compositor *>(wl_registry_bind(registry, globals.compositor, &wl_compositor_interface, 1));
    auto *base =
        static_cast<xdg_wm_base *>(wl_registry_bind(registry, globals.wmBase, &xdg_wm_base_interface, kBoundsVersion));
    auto *manager = static_cast<zxdg_decoration_manager_v1 *>(
        wl_registry_bind(registry, globals.decorationManager, &zxdg_decoration_manager_v1_interface, 1));
    xdg_wm_base_add_listener(base, &wmBaseListener, nullptr);

    std::array<Probe, 2> probes; // framed by the compositor, framed by itself
    open(probes[0], compositor, base, manager, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    open(probes[1], compositor, base, manager, ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE);
    for (int i = 0; i < kRoundTrips && !(probes[0].configured && probes[1].configured); ++i)
        if (wl_display_roundtrip(display) < 0)
            break;
    for (Probe &probe : probes)
        close(probe);
    zxdg_decoration_manager_v1_destroy(manager);
    xdg_wm_base_destroy(base);
    wl_compositor_destroy(compositor);
    wl_display_flush(display);

    const Probe &framed = probes[0], &own = probes[1];
    if (framed.mode != ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE ||
        own.mode != ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE || framed.bounds.isEmpty() || own.bounds.isEmpty())
        return std::nullopt;
    const QSize frame = own.bounds - framed.bounds;
    if (frame.width() < 0 || frame.height() < 0)
        return std::nullopt;
    return frame;
}

} // namespace quendrix
