// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The part of Qt's frame on Wayland that the compositor does not count as the
// window: the shadow Qt's decoration draws around it.
#pragma once

#include <QMargins>

class QWindow;

namespace quendrix {

// Qt's frame margins on Wayland take in the decoration's shadow (Qt 6.8's
// Adwaita frame on GNOME: 10 pixels on every side), and Qt tells the
// compositor a window geometry without it, which the compositor sizes,
// places and shows as the window. The shadow, in the window's own pixels, as
// Qt tells it; none where Qt draws none or cannot be asked.
[[nodiscard]] QMargins decorationShadow(const QWindow *window);

} // namespace quendrix
