// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Wayland compositor says about its outputs and frames, asked over a
// connection of the program's own: Qt 6.4 keeps its answers to itself, and
// gets two of them wrong for this window (GNOME's screen at twice its size
// when scaled, KWin's frame not counted).
#pragma once

#include <QRect>
#include <optional>

class QScreen;

namespace quendrix {

// The geometry of `screen` in device-independent pixels. GNOME's mutter, in
// its physical layout (GNOME's usual one up to 46), gives a scaled output's
// logical size as its mode size (2560 x 1600 at scale 2 instead of 1280 x
// 800), and Qt 6.4 takes that for the screen's size
// (ClientFault::ScaledOutputTwiceItsSize); where an output shows that sign,
// its mode divided by its scale is the screen, as Qt 6.8 does it itself.
// Elsewhere, and with a Qt without the fault, Qt's geometry as it is.
[[nodiscard]] QRect compositorScreenGeometry(const QScreen *screen);

// True where the compositor offers to draw windows' frames itself (KWin,
// sway): Qt 6.4 then asks it to, and the frame is not in Qt's frame margins.
[[nodiscard]] bool compositorDrawsFrames();

// How much wider and taller than its client the compositor's frame makes a
// window, in the compositor's pixels, where it draws frames and lets that be
// learnt (wayland/serverframe.h); nothing elsewhere.
[[nodiscard]] std::optional<QSize> compositorFrameSize();

// A window that draws nothing with OpenGL needs no GL driver, but Qt 6.4
// loads one (40 MB and more in software) only to learn whether it may draw
// its own title bar (ClientFault::DriverLoadedForTitleBar). Where the
// compositor draws the frame, Qt is given no buffer integration; elsewhere
// the program's raster-only one, which says it may (wayland/rasterframes).
// A user's own choice of integration stands; a Qt without the fault is left
// alone. Called after the application is made and before any window is.
void avoidGlDriverWhereUnused();

// Whether `message` is Qt's note that the buffer integration above was not
// loaded, which is what was asked for.
[[nodiscard]] bool isUnusedGlNotice(const QString &message);

} // namespace quendrix
