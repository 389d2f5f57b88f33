// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quendrix {

// A window that draws nothing with OpenGL needs no GL driver, but Qt 6.4
// loads one (40 MB and more in software) only to learn whether it may draw
// its own title bar (ClientFault::DriverLoadedForTitleBar). Where the
// compositor draws the frame, Qt is given no buffer integration; elsewhere
// the program's raster-only one, which says it may (qt64/rasterframes).
// A user's own choice of integration stands; a Qt without the fault is left
// alone. Called after the application is made and before any window is.
void avoidGlDriverWhereUnused();

// Whether `message` is Qt's note that the buffer integration above was not
// loaded, which is what was asked for.
[[nodiscard]] bool isUnusedGlNotice(const QString &message);

} // namespace quendrix
