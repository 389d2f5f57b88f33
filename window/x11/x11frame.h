// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame an X11 window manager puts around a window: asked for before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS) and answered, if at all, as
// the window's _NET_FRAME_EXTENTS property. Nothing here waits for the
// answer: some window managers (fluxbox) say they answer and never do for a
// window that is not yet mapped, and set the property only once it is.
#pragma once

#include <QMarginsF>
#include <functional>
#include <optional>

class QObject;
class QWindow;

namespace quendrix {

// Asks for the frame of `window`; false if this is not X11 or the window
// manager does not say it answers.
bool requestFrameExtents(QWindow *window);

// The frame as the window manager has set it, in device-independent pixels,
// unrounded (a frame of odd width at scale 2 is half pixels); nothing if it
// has not, or this is not X11.
[[nodiscard]] std::optional<QMarginsF> frameExtents(QWindow *window);

// Calls `changed` each time the window manager sets the frame of `window`,
// for as long as `context` lives.
void watchFrameExtents(QWindow *window, QObject *context, std::function<void(const QMarginsF &)> changed);

} // namespace quendrix
