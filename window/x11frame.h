// The frame an X11 window manager will put around a window, asked before the
// window is mapped (_NET_REQUEST_FRAME_EXTENTS), so that the window can be
// sized and placed once, with no jump after the frame appears.
#pragma once

#include <QMarginsF>
#include <optional>

class QWindow;

namespace quendrix {

// In device-independent pixels, unrounded (a frame of odd width at scale 2
// is half pixels); nothing if this is not X11 or the window manager does not
// answer within `timeoutMs`.
[[nodiscard]] std::optional<QMarginsF> requestFrameExtents(QWindow *window, int timeoutMs = 500);

} // namespace quendrix
