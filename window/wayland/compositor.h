// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Wayland compositor says about its outputs and frames, asked over a
// connection of the program's own: Qt keeps its answers to itself, and
// Qt 6.4 gets two of them wrong for this window (GNOME's screen at twice its
// size when scaled: qt64/screensize.h; KWin's frame not counted).
#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace quendrix {

// The outputs as the compositor tells them: the mode as the panel is
// turned, the scale, and who made it.
struct CompositorOutput {
    QSize mode;
    int scale = 1;
    QString make, model;
};
[[nodiscard]] std::vector<CompositorOutput> compositorOutputs();

// True where the compositor offers to draw windows' frames itself (KWin,
// sway): Qt 6.4 then asks it to, and the frame is not in Qt's frame margins.
[[nodiscard]] bool compositorDrawsFrames();

// How much wider and taller than its client the compositor's frame makes a
// window, in the compositor's pixels, where it draws frames and lets that be
// learnt (wayland/serverframe.h); nothing elsewhere.
[[nodiscard]] std::optional<QSize> compositorFrameSize();

} // namespace quendrix
