// Where the window goes on the desktop: its outer rectangle, frame included,
// centred on the work area of its screen, but never above or left of it, so
// its title bar can always be reached.
#pragma once

#include <QMarginsF>
#include <QRect>

class QWindow;

namespace quendrix {

[[nodiscard]] QRect placedOuter(const QSize &outer, const QRect &workArea);

// `outer` moved only as far as it must to lie inside the work area; where it
// is too large, its top-left corner at the area's.
[[nodiscard]] QRect keptInside(QRect outer, const QRect &workArea);

// The frame the platform will draw around `window`, as well as it can be
// known before the window is first shown: asked of an X11 window manager,
// else what Qt knows (its own decorations on Wayland, the system's on
// Windows), else none.
[[nodiscard]] QMarginsF expectedFrame(QWindow *window);

// The client area inside the frame of a window whose outer rectangle is
// `outer`, to the nearest device pixel.
[[nodiscard]] QRect clientArea(const QRect &outer, const QMarginsF &frame);

} // namespace quendrix
