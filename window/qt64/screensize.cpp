// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt64/screensize.h"

#include <QScreen>
#include <qpa/qplatformscreen.h>

#include "qt64/clientfaults.h"
#include "wayland/compositor.h"

namespace quendrix {

// Takes Qt's geometry for the screen, looks for the compositor output behind it, and divides only
// the size by that output's scale, leaving the top-left corner as it was; `screen` must not be
// null.
QRect screenGeometry(const QScreen *screen)
{
    const QRect geometry = screen->geometry();
    if (!qtWaylandHas(ClientFault::ScaledOutputTwiceItsSize))
        return geometry;
    // Compared in the platform's own pixels: QT_SCALE_FACTOR divides Qt's.
    const QSize told = screen->handle() ? screen->handle()->geometry().size() : geometry.size();
    const std::vector<CompositorOutput> outputs = compositorOutputs();
    for (const CompositorOutput &output : outputs) {
        // A lone output needs no name match; among several, make and model must both agree.
        const bool same =
            outputs.size() == 1 || (output.make == screen->manufacturer() && output.model == screen->model());
        // At scale 2, a mode of 2560 x 1600 told as the size is halved; 1280 x 800 told differs
        // from the mode and stays.
        if (same && output.scale > 1 && output.mode == told)
            return QRect(geometry.topLeft(), geometry.size() / output.scale);
    }
    return geometry;
}

} // namespace quendrix
