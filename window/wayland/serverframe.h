// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much room a compositor's own frame takes around a window, learnt from
// the compositor itself: no Wayland request tells it.
#pragma once

#include <QSize>
#include <cstdint>
#include <optional>

struct wl_display;
struct wl_registry;

namespace quendrix {

// The globals a probe needs, by their names in the registry (0: not offered).
struct ProbeGlobals {
    std::uint32_t compositor = 0, wmBase = 0, wmBaseVersion = 0, decorationManager = 0;
};

// A compositor that draws frames tells each new window the room it may take
// (xdg-shell's configure bounds): the work area, less the frame where it
// frames the window. Two windows that are never shown, one asking for its
// frame and one drawing its own, tell the difference: the frame's width
// (left and right) and height (title bar and bottom), in the compositor's
// pixels. Nothing where the compositor offers no bounds (xdg-shell before
// version 4) or will not frame the one or leave the other unframed.
[[nodiscard]] std::optional<QSize> probeServerFrame(wl_display *display, wl_registry *registry,
                                                    const ProbeGlobals &globals);

} // namespace quendrix
