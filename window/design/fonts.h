// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's faces. The design face is "MS Sans Serif"; where a machine lacks
// it, the list falls back to metric-compatible sans-serif faces that fit every
// caption at the design sizes, rather than whatever fontconfig picks first.
#pragma once

#include <QFont>
#include <QStringList>
#include <vector>

#include "design/formlayout.h"

namespace quendrix {

[[nodiscard]] QStringList fontFamilies();
// The window's own 11-pixel regular face, `zoom` times as large.
[[nodiscard]] QFont formFont(double zoom = 1.0);
// A bold face of the given pixel height, `zoom` times as large, for text
// a pupil types: letters the face lacks are taken from others.
[[nodiscard]] QFont faceFont(Face face, double zoom = 1.0);
// The same face for the window's own captions, which takes no letters from
// other faces.
[[nodiscard]] QFont captionFont(Face face, double zoom = 1.0);
// The faces the window shows at `zoom`: its own, the note's, and the four
// bold ones of its captions.
[[nodiscard]] std::vector<QFont> windowFaces(double zoom = 1.0);
// Measures a digit in `face`. A face's first use loads its font file and
// shaping tables: in a browser a long stretch of the page's only thread,
// which can then go before the window is built.
void loadFace(const QFont &face);

} // namespace quendrix
